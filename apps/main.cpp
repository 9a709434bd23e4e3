// hoofbeat: the game. Without --headless it opens the desktop window;
// with it, it runs without a window and prints the event stream.
//
// A headless run without a script lasts until the game quits, or
// --seconds S of game time (run as fast as possible).
//
//   hoofbeat [--headless] [--script FILE|-] [--seconds S] [--data-dir DIR]
//            [--seed N] [--clock "MM/dd/yyyy HH:mm:ss"] [--scene N] [--log]
//            [--ad-config-url URL] [--internet-check-url URL] [--analytics-url URL]
//            [--installed PACKAGE]... [--dev]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "apps/App.h"
#include "apps/Driver.h"
#include "apps/Frontend.h"
#include "platform/util/Events.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: hoofbeat [--headless] [--script FILE|-] [--seconds S] [--data-dir DIR]\n"
               "                [--seed N] [--clock \"MM/dd/yyyy HH:mm:ss\"] [--scene N] [--log]\n"
               "                [--ad-config-url URL] [--internet-check-url URL] [--analytics-url URL]\n"
               "                [--installed PACKAGE]... [--dev]\n");
}

class StdoutPrinter : public eng::EventSink {
 public:
  using eng::EventSink::Emit;
  void Emit(const eng::Event& e) override { std::cout << eng::EventToJson(e) << '\n'; }
};

// Steps frames at the target frame rate against the wall clock.
void RunRealTime(App& app) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (!app.world().quitRequested()) {
    const double dt = app.frameDt();
    app.Step(dt);
    std::cout.flush();
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  options.dataDir = eng::DefaultDataDir();
  bool headless = false;
  std::optional<std::string> script;
  std::optional<double> seconds;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    try {
      if (a == "--headless") {
        headless = true;
      } else if (a == "--script") {
        script = next();
        if (!script) return Usage(), 2;
      } else if (a == "--seconds") {
        auto v = next();
        if (!v) return Usage(), 2;
        seconds = std::stod(*v);
      } else if (a == "--data-dir") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.dataDir = *v;
      } else if (a == "--seed") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.seed = std::stoull(*v);
      } else if (a == "--clock") {
        options.clock = next();
        if (!options.clock) return Usage(), 2;
      } else if (a == "--scene") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.firstScene = std::stoi(*v);
      } else if (a == "--ad-config-url" || a == "--internet-check-url" || a == "--analytics-url") {
        auto v = next();
        if (!v) return Usage(), 2;
        (a == "--ad-config-url"        ? options.adConfigUrl
         : a == "--internet-check-url" ? options.internetCheckUrl
                                       : options.analyticsUrl) = *v;
      } else if (a == "--installed") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.installedApps.push_back(*v);
      } else if (a == "--dev") {
        options.dev = true;
      } else if (a == "--log") {
        options.echoLog = true;
      } else if (a == "--help" || a == "-h") {
        Usage();
        return 0;
      } else {
        std::fprintf(stderr, "hoofbeat: unknown option '%s'\n", a.c_str());
        Usage();
        return 2;
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "hoofbeat: bad value for %s\n", a.c_str());
      return 2;
    }
  }

  App app(options);
  if (!app.world().HasScene(options.firstScene)) {
    std::fprintf(stderr, "hoofbeat: no scene %d\n", options.firstScene);
    return 2;
  }

  if (!headless) {
    if (!DesktopAvailable()) {
      std::fprintf(stderr, "hoofbeat: this build has no desktop window yet; running headless.\n");
    } else {
      return RunDesktop(app, script, seconds.value_or(0));
    }
  }

  std::ifstream file;
  std::istream* in = nullptr;
  if (script) {
    if (*script == "-") {
      in = &std::cin;
    } else {
      file.open(*script);
      if (!file) {
        std::fprintf(stderr, "hoofbeat: cannot open script '%s'\n", script->c_str());
        return 2;
      }
      in = &file;
    }
  }

  if (in) {
    Driver driver(app, std::cout);
    StdoutPrinter bootPrinter;
    app.events().SetPrinter(&bootPrinter);
    app.Boot();
    app.events().SetPrinter(nullptr);
    return driver.RunScript(*in, *script);
  }
  StdoutPrinter printer;
  app.events().SetPrinter(&printer);
  app.Boot();
  if (seconds) {
    app.Run(*seconds);  // as fast as the machine goes
  } else {
    RunRealTime(app);  // a headless session paced like the real game, until it quits
  }
  return 0;
}
