// The running game: services, the world and the game's registration,
// stepped one frame at a time. The headless driver, the desktop loop and
// the tests all run the game through this one class.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/NetworkPacer.h"
#include "platform/audio/ClipCatalog.h"
#include "platform/engine/Devices.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiEvents.h"
#include "platform/util/DateTime.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

struct AppOptions {
  std::filesystem::path dataDir;  // empty: memory-only store
  std::uint64_t seed = 1;
  // Fixes "now" for reproducible runs; empty uses the system clock.
  std::optional<std::string> clock;
  int firstScene = 0;
  bool echoLog = false;  // log lines also to stderr
  // Addresses of the ad configuration document and of the page that tells
  // whether the internet is reachable; empty uses the local document.
  std::string adConfigUrl;
  std::string internetCheckUrl = "https://www.google.com/generate_204";
  // Where analytics batches are posted (https, or http to this machine);
  // empty posts nothing.
  std::string analyticsUrl;
  // Package ids the device reports as installed (cross promotion).
  std::vector<std::string> installedApps;
  bool dev = false;         // the developer's panel: ad tests and frame times
  bool frameTimes = false;  // "frame_times" events with the frames' percentiles
};

// Fans events out to the printer (if any) and keeps them for `expect`.
// Events from before a printer is attached (a store set aside while the
// app starts) are printed when one is, so none is lost; each is printed
// once.
class AppEventSink : public eng::EventSink {
 public:
  using eng::EventSink::Emit;
  void Emit(const eng::Event& e) override;
  void SetPrinter(eng::EventSink* printer);
  const std::vector<eng::Event>& recorded() const { return recorded_; }
  void ClearRecorded() {
    recorded_.clear();
    printed_ = 0;
  }

 private:
  eng::EventSink* printer_ = nullptr;
  std::vector<eng::Event> recorded_;
  std::size_t printed_ = 0;  // recorded_[0, printed_) went to a printer
};

class App {
 public:
  explicit App(AppOptions options);
  ~App();

  // Builds the first scene. Separate from the constructor so a back end
  // can attach its devices first.
  void Boot();
  // One frame of `dt` seconds of real time.
  void Step(double dt);
  // The frame begun by the last Step is done (drawn and shown, where
  // there is a window): its work time goes to the frame times.
  void FrameDone();
  // One frame of an unpaced run (a script, --seconds): as fast as the
  // machine goes, but never ahead of real time while a web request is
  // pending (NetworkPacer).
  void StepUnpaced();
  // Unpaced frames at the target frame rate until `seconds` of game time
  // passed.
  void Run(double seconds);

  double frameDt() const;
  const AppOptions& options() const { return options_; }
  eng::World& world() { return *world_; }
  eng::Input& input() { return input_; }
  eng::Screen& screen() { return screen_; }
  eng::Prefs& prefs() { return *prefs_; }
  eng::Resources& resources() { return resources_; }
  eng::ClipCatalog& clips() { return clips_; }
  AppEventSink& events() { return events_; }
  eng::Log& log() { return *log_; }
  eng::ManualClock* manualClock() { return manualClock_.get(); }
  eng::UiEvents& ui() { return *ui_; }

  // The desktop back end swaps in real devices.
  void SetAudio(eng::AudioDevice* audio);
  void SetHaptics(eng::HapticsDevice* haptics);
  eng::AudioDevice& audio() { return *services_.audio; }

 private:
  // The run's settings, installed apps and analytics sinks.
  void ConfigureServices();
  static constexpr std::uintmax_t kAnalyticsFileCap = std::uintmax_t{512} * 1024;
  // The events waiting to be posted, in the data folder.
  static constexpr const char* kUploadQueue = "analytics-upload.jsonl";
  AppOptions options_;
  AppEventSink events_;
  std::unique_ptr<eng::Log> log_;
  std::unique_ptr<eng::Prefs> prefs_;
  eng::Random random_;
  eng::Resources resources_;
  eng::ClipCatalog clips_;
  eng::SystemClock systemClock_;
  std::unique_ptr<eng::ManualClock> manualClock_;
  std::unique_ptr<eng::AudioDevice> headlessAudio_;
  std::unique_ptr<eng::HapticsDevice> headlessHaptics_;
  eng::Input input_;
  eng::Screen screen_;
  eng::Services services_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::UiEvents> ui_;
  NetworkPacer pacer_;
  std::chrono::steady_clock::time_point frameStart_;
};
