// Posts analytics events in batches to an address, as {"events":[...]}.
// Every event waits in a bounded queue that is kept on disk (one JSON line
// each), so events survive a restart or a kill. A batch goes when kBatch
// events wait, or kGather seconds after the queue stopped being empty; a
// failed post is retried with a growing back-off. When the queue is full,
// only the oldest waiting events are dropped.
//
// Delivery is at least once: an event leaves the queue only when the
// server accepted its batch (a 2xx answer), so a batch whose answer is lost
// (a kill mid-post, a time-out after the server took it) goes again. Each
// event carries an "id", stored with it so that it stays the same across
// retries and restarts: the run's random 128-bit id and the event's number
// in the run. No two events of any run or install share one, so a
// collector drops the duplicates by it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/Analytics.h"

namespace eng {

class HttpClient;
class Log;

class HttpBatchSink : public AnalyticsSink {
 public:
  static constexpr std::size_t kMaxQueued = 1000;
  static constexpr std::size_t kBatch = 50;
  static constexpr double kGather = 2;        // seconds
  static constexpr double kFirstBackoff = 1;  // seconds
  static constexpr double kMaxBackoff = 60;

  // An empty queue file keeps the queue in memory only.
  HttpBatchSink(HttpClient& http, std::string url, std::filesystem::path queueFile, Log* log);
  ~HttpBatchSink() override;
  void Deliver(const AnalyticsEvent& e) override;
  void Update(double realDt) override;

  std::size_t queued() const { return queue_.size(); }

 private:
  void Load();
  void Persist();
  void ReportDiskTrouble();
  void Post();
  HttpClient& http_;
  std::string url_;
  std::filesystem::path file_;
  Log* log_;
  std::deque<std::string> queue_;  // one JSON object each
  std::string runId_;
  std::uint64_t lastNumber_ = 0;  // of the events this run queued
  bool sending_ = false;
  std::size_t inFlight_ = 0;
  double wait_ = 0;  // seconds until the next post may go
  double age_ = 0;   // seconds since the queue stopped being empty
  double backoff_ = kFirstBackoff;
  bool failureReported_ = false;
  bool diskTroubleReported_ = false;
  bool rewrite_ = false;  // the file holds events dropped from the queue
  int request_ = 0;
  // A post's answer that comes after the sink is gone finds this cleared.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
