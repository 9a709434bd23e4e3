/*
 * Holds one run of the game together. The constructor builds the log, preferences, clock and
 * headless devices, points a shared table of services at them, and only then makes the world, the
 * UI events and the game's registration, which build on that table. Boot loads the first scene,
 * and each Step then handles the world, the audio, the input and the preference store in that
 * order. The destructor takes the world down before the last save. An event sink records events
 * and forwards them while a printer is attached.
 */
#include "apps/App.h"

#include <cmath>

#include "content/Game.h"
#include "core/GameConstants.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/HttpBatchSink.h"
#include "platform/engine/FrameTimes.h"
#include "platform/headless/HeadlessDevices.h"
#include "platform/net/Http.h"
#include "platform/system/System.h"

// Without a printer recorded_ grows while printed_ stays behind, and that gap is what SetPrinter
// replays. Three events emitted with no printer leave printed_ at 0; attaching one prints entries
// 0 to 2 and brings it to 3.
void AppEventSink::Emit(const eng::Event& e) {
  recorded_.push_back(e);
  if (!printer_) return;
  printer_->Emit(e);
  printed_ = recorded_.size();
}

void AppEventSink::SetPrinter(eng::EventSink* printer) {
  printer_ = printer;
  if (!printer_) return;
  for (; printed_ < recorded_.size(); ++printed_) printer_->Emit(recorded_[printed_]);
}

App::App(AppOptions options)
    : options_(std::move(options)), random_(options_.seed), pacer_([this] { return eng::HttpOf(*world_).Busy(); }) {
  log_ = std::make_unique<eng::Log>(events_, options_.echoLog);
  if (options_.dataDir.empty())
    prefs_ = std::make_unique<eng::Prefs>();
  else
    prefs_ = std::make_unique<eng::Prefs>(options_.dataDir / "prefs.json", log_.get());
  if (options_.clock) {
    auto t = eng::DateTime::Parse(*options_.clock);
    if (!t) log_->Error("clock '" + *options_.clock + "' is not MM/dd/yyyy HH:mm:ss; using 01/01/2026 12:00:00");
    manualClock_ = std::make_unique<eng::ManualClock>(t ? *t : *eng::DateTime::FromParts(2026, 1, 1, 12));
  }
  headlessAudio_ = std::make_unique<eng::HeadlessAudio>(events_, clips_);
  headlessHaptics_ = std::make_unique<eng::HeadlessHaptics>(events_);

  // The table holds plain pointers to objects this App owns, so they must exist before the world
  // is made and outlive it.
  services_.events = &events_;
  services_.log = log_.get();
  services_.prefs = prefs_.get();
  services_.random = &random_;
  services_.resources = &resources_;
  services_.clock = manualClock_ ? static_cast<eng::Clock*>(manualClock_.get()) : &systemClock_;
  services_.audio = headlessAudio_.get();
  services_.haptics = headlessHaptics_.get();
  services_.input = &input_;
  services_.screen = &screen_;
  world_ = std::make_unique<eng::World>(services_);
  ui_ = std::make_unique<eng::UiEvents>(*world_);
  // The capture flag is set first, so Process gets an input whose flag is already current for this
  // frame.
  world_->AddInputHook([this] {
    input_.SetCaptured(eng::AdOnScreen(*world_));
    ui_->Process(input_);
  });
  RegisterGame(*world_, resources_, clips_);
  ConfigureServices();
}

void App::ConfigureServices() {
  // Made first, so it outlives the analytics that post through it
  // (modules go in the reverse order they were made).
  eng::HttpClient& http = eng::HttpOf(*world_);
  if (eng::LocalSystem* system = eng::LocalSystemOf(*world_)) {
    system->SetSetting("ad-config-url", options_.adConfigUrl);
    system->SetSetting("internet-check-url", options_.internetCheckUrl);
    system->SetSetting("dev", options_.dev ? "1" : "");
  }
  eng::FrameTimesOf(*world_).SetReporting(options_.frameTimes);
  if (eng::LocalSystem* system = eng::LocalSystemOf(*world_)) {
    system->SetInstalled({options_.installedApps.begin(), options_.installedApps.end()});
  }
  eng::AnalyticsPlatform& analytics = eng::AnalyticsOf(*world_);
  if (!options_.dataDir.empty())
    analytics.AddSink(
        std::make_unique<eng::JsonLinesSink>(options_.dataDir / "analytics.jsonl", kAnalyticsFileCap, log_.get()));
  if (options_.analyticsUrl.empty()) return;
  if (!eng::IsAllowedUrl(options_.analyticsUrl)) {
    log_->Error("analytics: the upload address must be https, or http to this machine; nothing is posted");
    return;
  }
  const std::filesystem::path queue =
      options_.dataDir.empty() ? std::filesystem::path() : options_.dataDir / kUploadQueue;
  analytics.AddSink(std::make_unique<eng::HttpBatchSink>(http, options_.analyticsUrl, queue, log_.get()));
}

App::~App() {
  // The printer belongs to the caller and may already be gone; what the
  // teardown reports (a banner taken down) is not printed.
  events_.SetPrinter(nullptr);
  // The UI events were built on the world, so they go first; the world goes before Save, so
  // preferences changed during its teardown still get saved.
  ui_.reset();
  world_.reset();
  prefs_->Save();
  GameConstants::Unbind(prefs_.get());
}

void App::SetAudio(eng::AudioDevice* audio) {
  // Null falls back to the headless device. Both tables are set, as Step updates the audio through
  // services_ and not through the world.
  services_.audio = audio ? audio : headlessAudio_.get();
  world_->services().audio = services_.audio;
}

void App::SetHaptics(eng::HapticsDevice* haptics) {
  services_.haptics = haptics ? haptics : headlessHaptics_.get();
  world_->services().haptics = services_.haptics;
}

void App::Boot() { world_->LoadSceneNow(options_.firstScene); }

double App::frameDt() const {
  const int fps = world_->time().targetFrameRate();
  return 1.0 / (fps > 0 ? fps : 60);
}

void App::Step(double dt) {
  frameStart_ = std::chrono::steady_clock::now();
  world_->Tick(dt);
  services_.audio->Update(dt);
  input_.EndFrame();
  // Progress is written as soon as a frame changed it, so a crash or a
  // killed app loses at most the frame in flight.
  prefs_->Save();
}

void App::FrameDone() {
  const std::chrono::duration<double, std::milli> work = std::chrono::steady_clock::now() - frameStart_;
  eng::FrameTimesOf(*world_).Add(work.count());
}

void App::StepUnpaced() {
  // Read before the step, so the pacer is told the duration that was really stepped even if the
  // tick changes the target frame rate.
  const double dt = frameDt();
  Step(dt);
  FrameDone();
  pacer_.FrameDone(dt);
}

void App::Run(double seconds) {
  // Two seconds at 60 frames a second make 120 steps; a quit request ends the loop sooner.
  const long frames = std::lround(seconds / frameDt());
  for (long i = 0; i < frames && !world_->quitRequested(); ++i) StepUnpaced();
}
