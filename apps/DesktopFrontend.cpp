// The game in a window: SDL2 events in, OpenGL frames out, sound through
// SDL2_mixer. The game steps exactly as headless; only the devices differ.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>
#include <utility>

#include "apps/App.h"
#include "apps/Driver.h"
#include "apps/Frontend.h"
#include "apps/StdoutPrinter.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/SdlHaptics.h"
#include "platform/desktop/SystemOpener.h"
#include "platform/desktop/Window.h"
#include "platform/gl/Frame.h"
#include "platform/gl/Renderer.h"
#include "platform/system/System.h"
#include "platform/util/Events.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace desk = eng::desktop;

// One window's frame loop around the app.
class DesktopLoop {
 public:
  DesktopLoop(App& app, desk::Window& window, eng::gl::Renderer& renderer)
      : app_(app), window_(window), renderer_(renderer) {}

  // Window events always; the player's input only when `interactive`, so a
  // script plays the same whatever the mouse does meanwhile.
  void PumpEvents(bool interactive) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) app_.world().Quit();
      if (interactive) mapper_.Queue(e);
    }
    SyncScreen();
    if (interactive) mapper_.Apply(app_.input(), window_.windowSize(), window_.drawableSize());
  }

  void SyncScreen() {
    const eng::Vec2 px = window_.drawableSize();
    app_.screen().width = static_cast<int>(px.x);
    app_.screen().height = static_cast<int>(px.y);
  }

  void Draw() { renderer_.Draw(app_.world(), app_.ui(), window_.drawableSize()); }

  void DrawAndPresent() {
    Draw();
    window_.Present();
    if (afterFirstFrame_) std::exchange(afterFirstFrame_, nullptr)();
  }

  // Runs `fn` once, as soon as the first frame is on the screen.
  void AfterFirstFrame(std::function<void()> fn) { afterFirstFrame_ = std::move(fn); }

  // Draws the current state and saves it before presenting it.
  bool Shot(const std::string& path, std::string& error) {
    SyncScreen();
    Draw();
    const eng::gl::Frame f = eng::gl::ReadFrame(app_.screen().width, app_.screen().height);
    window_.Present();
    return eng::gl::SavePng(f, path, error);
  }

  // Sleeps until the next frame is due at the game's target frame rate.
  void Pace() {
    const int fps = app_.world().time().targetFrameRate();
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
    next_ += period;
    const auto now = Clock::now();
    if (next_ < now - period) next_ = now;  // far behind: do not race to catch up
    std::this_thread::sleep_until(next_);
  }

 private:
  App& app_;
  desk::Window& window_;
  eng::gl::Renderer& renderer_;
  desk::InputMapper mapper_;
  Clock::time_point next_ = Clock::now();
  std::function<void()> afterFirstFrame_;
};

// The real devices for the lifetime of the window, headless ones after.
class RealDevices {
 public:
  explicit RealDevices(App& app) : app_(app), haptics_(*app.world().services().haptics) {
    app.SetHaptics(&haptics_);
    if (eng::LocalSystem* system = eng::LocalSystemOf(app.world())) system->SetOpener(desk::OpenWithSystem);
  }
  // Probing the sound devices takes tens of milliseconds (more on a machine
  // without sound), so it waits until the first frame is shown; the start
  // scene plays no sound before then.
  void OpenAudio() {
    std::string error;
    audio_ = desk::MixerAudio::Open(app_.clips(), app_.audio(), error);
    if (audio_)
      app_.SetAudio(audio_.get());
    else
      app_.log().Info("audio: no sound device (" + error + "); running silently");
  }
  ~RealDevices() {
    if (eng::LocalSystem* system = eng::LocalSystemOf(app_.world())) system->SetOpener({});
    app_.SetAudio(nullptr);
    app_.SetHaptics(nullptr);
  }

 private:
  App& app_;
  std::unique_ptr<desk::MixerAudio> audio_;
  desk::SdlHaptics haptics_;
};

int PlayScript(App& app, DesktopLoop& loop, const std::string& path) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (path != "-") {
    file.open(path);
    if (!file) {
      std::fprintf(stderr, "hoofbeat: cannot open script '%s'\n", path.c_str());
      return 2;
    }
    in = &file;
  }
  Driver driver(app, std::cout);
  driver.AddCommand("shot", [&](const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 2) return error = "shot FILE.png", false;
    return loop.Shot(args[1], error);
  });
  driver.SetFrameHook([&] {
    loop.PumpEvents(false);
    loop.DrawAndPresent();
    app.FrameDone();
    loop.Pace();
  });
  StdoutPrinter bootPrinter;
  app.events().SetPrinter(&bootPrinter);
  app.Boot();
  app.events().SetPrinter(nullptr);
  return driver.RunScript(*in, path);
}

void Play(App& app, DesktopLoop& loop, double seconds) {
  // The player closes an ad; only a script lets ads close themselves.
  if (auto* ads = dynamic_cast<eng::SimulatedAds*>(&eng::AdsOf(app.world()))) ads->SetAutoClose(false);
  // Asked for frame times, the window prints the event stream they are in.
  StdoutPrinter printer;
  if (app.options().frameTimes) app.events().SetPrinter(&printer);
  app.Boot();
  auto last = Clock::now();
  const auto start = last;
  while (!app.world().quitRequested()) {
    const auto now = Clock::now();
    if (seconds > 0 && std::chrono::duration<double>(now - start).count() >= seconds) break;
    // Real time between frames, but never a huge step after a stall.
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
    last = now;
    loop.PumpEvents(true);
    app.Step(dt > 0 ? dt : app.frameDt());
    loop.DrawAndPresent();
    app.FrameDone();
    loop.Pace();
  }
  app.events().SetPrinter(nullptr);
}

}  // namespace

bool DesktopAvailable() { return true; }

int RunDesktop(App& app, const std::optional<std::string>& script, double seconds) {
  desk::WindowError kind = desk::WindowError::None;
  std::string error;
  auto window = desk::Window::Open({}, kind, error);
  if (!window) {
    if (kind == desk::WindowError::NoDisplay)
      std::fprintf(stderr, "hoofbeat: no display found (%s); pass --headless to run without a window\n", error.c_str());
    else if (kind == desk::WindowError::NoWindow)
      std::fprintf(stderr, "hoofbeat: cannot create the window: %s\n", error.c_str());
    else
      std::fprintf(stderr, "hoofbeat: cannot create an OpenGL 3.3 core context: %s\n", error.c_str());
    return 1;
  }
  auto renderer = eng::gl::Renderer::Create({}, error);
  if (!renderer) {
    std::fprintf(stderr, "hoofbeat: %s\n", error.c_str());
    return 1;
  }
  RealDevices devices(app);
  DesktopLoop loop(app, *window, *renderer);
  // What would hold up the first frame waits until it is shown: the sound
  // devices, and the shader variants the levels will need.
  loop.AfterFirstFrame([&] {
    devices.OpenAudio();
    renderer->WarmUp(window->drawableSize());
  });
  loop.SyncScreen();
  if (script) return PlayScript(app, loop, *script);
  Play(app, loop, seconds);
  return 0;
}
