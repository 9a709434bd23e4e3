// The game in a browser page: DOM events in, WebGL2 frames out, sound
// through Web Audio, the saved game in IndexedDB. The game steps exactly
// as on the desktop; only the devices differ. The page (shell.html) turns
// its query string into the command line and mounts the data folder
// before main() runs.
#include <emscripten.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "apps/App.h"
#include "apps/Frontend.h"
#include "apps/StdoutPrinter.h"
#include "content/MenuContent.h"
#include "core/GameConstants.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/gl/Renderer.h"
#include "platform/system/System.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPage.h"

namespace {

constexpr const char* kCanvas = "#canvas";
// The page's fonts, preloaded into the module's file system.
const eng::gl::FontFiles kFonts{"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf",
                                "/fonts/fontawesome-webfont.ttf"};
// The short names `lang=` takes besides the languages' own, in their order.
constexpr std::array<const char*, kLanguages.size()> kLanguageCodes = {"en", "es", "ar"};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// `lang=` from the query string becomes the stored language, as the
// settings screen stores it; an unknown one changes nothing.
void ApplyLanguageOption(App& app) {
  const std::string wanted = Lower(eng::web::QueryValue("lang"));
  if (wanted.empty()) return;
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (wanted != Lower(kLanguages[i]) && wanted != kLanguageCodes[i]) continue;
    app.prefs().SetInt(GameConstants::LanguageIndex, static_cast<int>(i));
    app.prefs().SetString(GameConstants::Language, kLanguages[i]);
    return;
  }
  app.log().Error("unknown language '" + wanted + "' in the page address");
}

// One page's frame loop around the app; lives until the page goes.
class WebLoop {
 public:
  WebLoop(App& app, std::unique_ptr<eng::gl::Renderer> renderer)
      : app_(app),
        renderer_(std::move(renderer)),
        audio_(app.clips(), app.audio()),
        input_(kCanvas),
        last_(emscripten_get_now() / 1000) {
    app_.SetAudio(&audio_);
    app_.SetHaptics(&haptics_);
    if (eng::LocalSystem* system = eng::LocalSystemOf(app.world())) {
      system->SetOpener(eng::web::OpenInNewTab);
      eng::DeviceInfo device = system->Device();
      device.operatingSystem = "Web";
      device.supportsVibration = haptics_.supported();
      system->SetDevice(device);
    }
  }

  void Frame() {
    if (app_.world().quitRequested()) return Leave();
    const eng::web::CanvasSize size = eng::web::SyncCanvasSize(kCanvas);
    app_.screen().width = static_cast<int>(size.pixels.x);
    app_.screen().height = static_cast<int>(size.pixels.y);
    input_.SetScale(size.pixels, size.css);
    const double now = emscripten_get_now() / 1000;
    // Real time between frames, but never a huge step after a stall.
    const double dt = std::min(now - last_, 0.1);
    last_ = now;
    if (eng::web::TabCameBack()) app_.world().AppResume();
    if (eng::web::PageHeld()) return eng::web::PersistSoon();
    input_.Apply(app_.input());
    app_.Step(dt > 0 ? dt : app_.frameDt());
    // Once the first screen is up: the shader variants the levels will
    // need, in a pixel this frame's draw clears.
    if (drawn_ && !warm_) {
      renderer_->WarmUp(size.pixels);
      warm_ = true;
    }
    renderer_->Draw(app_.world(), app_.ui(), size.pixels);
    app_.FrameDone();
    if (!drawn_) eng::web::FirstFrameDrawn();
    drawn_ = true;
    PersistWhenSaved();
  }

 private:
  // The store file changes only in a frame that saved progress.
  void PersistWhenSaved() {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(app_.prefs().file(), ec);
    if (ec || written == lastSaved_) return;
    lastSaved_ = written;
    eng::web::PersistSoon();
  }

  void Leave() {
    emscripten_cancel_main_loop();
    eng::web::PersistSoon();
    eng::web::LeavePage();
  }

  App& app_;
  std::unique_ptr<eng::gl::Renderer> renderer_;
  eng::web::WebAudio audio_;
  eng::web::WebHaptics haptics_;
  eng::web::WebInput input_;
  double last_;
  bool drawn_ = false;
  bool warm_ = false;  // the renderer's variants are built
  std::filesystem::file_time_type lastSaved_{};
};

void RunFrame(void* loop) { static_cast<WebLoop*>(loop)->Frame(); }

}  // namespace

bool DesktopAvailable() { return true; }

int RunDesktop(App& app, const std::optional<std::string>& script, double) {
  if (script) {
    std::fprintf(stderr, "hoofbeat: the page plays no scripts; run the headless build for them\n");
    return 2;
  }
  std::string error;
  if (!eng::web::CreateContext(kCanvas, error)) {
    std::fprintf(stderr, "hoofbeat: %s\n", error.c_str());
    return 1;
  }
  auto renderer = eng::gl::Renderer::Create(kFonts, error);
  if (!renderer) {
    std::fprintf(stderr, "hoofbeat: %s\n", error.c_str());
    return 1;
  }
  // The player closes an ad, as in the desktop window.
  if (auto* ads = dynamic_cast<eng::SimulatedAds*>(&eng::AdsOf(app.world()))) ads->SetAutoClose(false);
  // `events=1` prints the event stream on the console, for checks of the
  // page; so does `frame-times`, whose events are in it.
  static StdoutPrinter printer;
  if (eng::web::QueryValue("events") == "1" || app.options().frameTimes) app.events().SetPrinter(&printer);
  ApplyLanguageOption(app);
  // The loop outlives main(): the page keeps running after it returns.
  auto* loop = new WebLoop(app, std::move(renderer));
  app.Boot();
  // `loop=timeout` steps on timers at 60 a second, for a headless browser's
  // virtual time; otherwise on the browser's animation frame.
  const int timerRate = eng::web::QueryValue("loop") == "timeout" ? 60 : 0;
  emscripten_set_main_loop_arg(RunFrame, loop, timerRate, 1);
  return 0;
}
