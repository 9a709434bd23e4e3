// Posts analytics events in batches to an address, as {"events":[...]}.
// Every event waits in a bounded queue that is kept on disk (one JSON line
// each, written atomically), so events survive a restart; a failed post is
// retried with a growing back-off. Only the oldest events are dropped when
// the queue is full.
#pragma once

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
  void Post();
  HttpClient& http_;
  std::string url_;
  std::filesystem::path file_;
  Log* log_;
  std::deque<std::string> queue_;  // one JSON object each
  bool sending_ = false;
  std::size_t inFlight_ = 0;
  double wait_ = 0;  // seconds until the next post may go
  double backoff_ = kFirstBackoff;
  bool failureReported_ = false;
  bool rewrite_ = false;  // the file holds events dropped from the queue
  int request_ = 0;
  // A post's answer that comes after the sink is gone finds this cleared.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
