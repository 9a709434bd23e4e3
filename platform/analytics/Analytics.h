// Analytics services as named sinks. The game sends an event to a service
// ("firebase", "unity") with text parameters; every sink installed gets it:
//   - the event stream: {"event":"analytics","service":...,"name":...,"params":{...}}
//   - a JSON-lines file in the data folder, capped in size (JsonLinesSink)
//   - batched HTTP POSTs with an on-disk queue (HttpBatchSink, platform/net)
//
// A service's collection switch starts on unless the game turns it off;
// events sent while it is off wait (a bounded number) until it comes on.
// A dependency check runs its continuation on a worker thread; that
// continuation may only flip a collection switch and post a log line,
// which are applied on the next frame.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class World;
class Log;

using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
  std::string service;
  std::string name;
  AnalyticsParams params;
};

// One JSON object a line: {"service":...,"name":...,"params":{...}}
std::string AnalyticsEventToJson(const AnalyticsEvent& e);

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Deliver(const AnalyticsEvent& e) = 0;
  virtual void Update(double /*realDt*/) {}
};

class AnalyticsPlatform {
 public:
  explicit AnalyticsPlatform(Log& log);
  ~AnalyticsPlatform();
  AnalyticsPlatform(const AnalyticsPlatform&) = delete;
  AnalyticsPlatform& operator=(const AnalyticsPlatform&) = delete;

  void AddSink(std::unique_ptr<AnalyticsSink> sink) { sinks_.push_back(std::move(sink)); }
  void Send(const std::string& service, const std::string& name, AnalyticsParams params);

  // Safe from any thread; applied on the next Update.
  void SetCollectionEnabled(const std::string& service, bool on);
  void PostLog(const std::string& error);
  bool collectionEnabled(const std::string& service) const;

  // Runs `continuation` with the check's result ("Available") on a worker
  // thread. The result is what the service's own libraries report; here
  // they are always there.
  void CheckDependencies(std::function<void(const std::string& status)> continuation);

  // On the frame loop: applies switches, flushes waiting events and lets
  // the sinks work (batches, retries).
  void Update(double realDt);

  static constexpr std::size_t kMaxWaiting = 256;

 private:
  void Flush();
  Log& log_;
  std::vector<std::unique_ptr<AnalyticsSink>> sinks_;
  std::map<std::string, bool> enabled_;  // frame-loop copy
  std::deque<AnalyticsEvent> waiting_;
  mutable std::mutex mutex_;  // guards the posted state below
  std::vector<std::pair<std::string, bool>> postedSwitches_;
  std::vector<std::string> postedLogs_;
  std::vector<std::thread> workers_;
};

// The back end's analytics, else one owned by the world that writes to
// the event stream.
AnalyticsPlatform& AnalyticsOf(World& world);

// Appends events to a file, one JSON line each. When the file would pass
// `maxBytes`, it is moved to "<file>.1" (replacing an older one) and a
// fresh file started, so the two never hold more than twice the cap.
class JsonLinesSink : public AnalyticsSink {
 public:
  JsonLinesSink(std::filesystem::path file, std::uintmax_t maxBytes, Log* log);
  void Deliver(const AnalyticsEvent& e) override;

 private:
  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  Log* log_;
  bool reported_ = false;
};

}  // namespace eng
