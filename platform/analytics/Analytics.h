// Analytics services as named sinks. The game sends an event to a service
// ("firebase", "unity") with text parameters; every sink installed gets it:
//   - the event stream: {"event":"analytics","service":...,"name":...,"params":{...}}
//   - a JSON-lines file in the data folder, capped in size (JsonLinesSink)
//   - batched HTTP POSTs with an on-disk queue (HttpBatchSink, platform/net)
//
// A service's collection switch starts on unless the game turns it off;
// events sent while it is off wait (a bounded number) until it comes on.
// A dependency check completes on a later frame: its continuation runs from
// the frame loop, so no back end needs a thread for it.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

// One JSON object a line: {"service":...,"name":...,"params":{...}}, with
// {"id":...} first when an id is given.
std::string AnalyticsEventToJson(const AnalyticsEvent& e, const std::string& id = {});

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Deliver(const AnalyticsEvent& e) = 0;
  virtual void Update(double /*realDt*/) {}
};

class AnalyticsPlatform {
 public:
  explicit AnalyticsPlatform(Log& log);
  AnalyticsPlatform(const AnalyticsPlatform&) = delete;
  AnalyticsPlatform& operator=(const AnalyticsPlatform&) = delete;

  void AddSink(std::unique_ptr<AnalyticsSink> sink) { sinks_.push_back(std::move(sink)); }
  void Send(const std::string& service, const std::string& name, AnalyticsParams params);

  // Turning a service on delivers the events that waited for it.
  void SetCollectionEnabled(const std::string& service, bool on);
  bool collectionEnabled(const std::string& service) const;
  // An error line in the game's log.
  void LogError(const std::string& error);

  // Runs `continuation` with the check's result ("Available") on the next
  // Update, as a check that completes in the background would. The result
  // is what the service's own libraries report; here they are always there.
  void CheckDependencies(std::function<void(const std::string& status)> continuation);

  // On the frame loop: completes the checks begun before it and lets the
  // sinks work (batches, retries).
  void Update(double realDt);

  static constexpr std::size_t kMaxWaiting = 256;

 private:
  void Flush();
  Log& log_;
  std::vector<std::unique_ptr<AnalyticsSink>> sinks_;
  std::map<std::string, bool> enabled_;  // frame-loop copy
  std::deque<AnalyticsEvent> waiting_;
  std::vector<std::function<void(const std::string&)>> checks_;  // begun, not yet complete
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
