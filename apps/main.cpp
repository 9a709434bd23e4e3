// hoofbeat: the game. Without --headless it opens the desktop window;
// with it, it runs without a window and prints the event stream.
//
// A headless run without a script lasts until the game quits, or
// --seconds S of game time (run as fast as possible, but never ahead of
// real time while a web request is pending).
//
//   hoofbeat [--headless] [--script FILE|-] [--seconds S] [--data-dir DIR]
//            [--seed N] [--clock "MM/dd/yyyy HH:mm:ss"] [--scene N] [--log]
//            [--ad-config-url URL] [--internet-check-url URL] [--analytics-url URL]
//            [--installed PACKAGE]... [--dev] [--frame-times]
//   hoofbeat --headless --autoplay [--episodes A-B] [--seed N] [--data-dir DIR]
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "apps/App.h"
#include "apps/Autoplay.h"
#include "apps/Driver.h"
#include "apps/Frontend.h"
#include "apps/StdoutPrinter.h"
#include "platform/net/Http.h"
#include "platform/util/DateTime.h"
#include "platform/util/Events.h"

namespace {

// Turns the command line into an AppOptions and a few local choices, builds one App from them and
// hands it to a single runner: the autoplay bot, the window, a scripted Driver or an unscripted
// headless loop. Every option is read before the App exists. The value readers report bad text by
// throwing, and one catch in main names the option and ends the run with code 2. The scripted and
// unscripted headless paths attach a StdoutPrinter before Boot, so start-up events are printed
// too, and detach it while the App is still alive.
constexpr const char* kUsage =
    "usage: hoofbeat [--headless] [--script FILE|-] [--seconds S] [--data-dir DIR]\n"
    "                [--seed N] [--clock \"MM/dd/yyyy HH:mm:ss\"] [--scene N] [--log]\n"
    "                [--ad-config-url URL] [--internet-check-url URL] [--analytics-url URL]\n"
    "                [--installed PACKAGE]... [--dev] [--frame-times]\n"
    "       hoofbeat --headless --autoplay [--episodes A-B] [--seed N] [--data-dir DIR]\n";

// Printed after kUsage by --help. Nothing ties either text to the parsing loop, so a new option or
// a changed limit has to be written into them by hand.
constexpr const char* kHelp =
    "\n"
    "Plays Hoofbeat in a window, or without one (--headless), printing what the\n"
    "game does as one JSON event per line on stdout.\n"
    "\n"
    "Options:\n"
    "  --headless           run without a window\n"
    "  --script FILE|-      run a driver script (- reads commands from stdin)\n"
    "  --seconds S          stop after S seconds of game time (headless: as fast as\n"
    "                       it goes, but never ahead of real time while a web\n"
    "                       request is pending; without a script or --seconds it\n"
    "                       runs in real time until the game quits)\n"
    "  --data-dir DIR       where progress is stored (default $XDG_DATA_HOME/hoofbeat,\n"
    "                       else ~/.local/share/hoofbeat)\n"
    "  --seed N             fix the random numbers\n"
    "  --clock \"MM/dd/yyyy HH:mm:ss\"  fix \"now\" for the timed rewards\n"
    "  --scene N            start in scene N (0 start, 1 menu, 2 level, 3 stable)\n"
    "  --log                also print every log line on stderr (errors always are)\n"
    "  --ad-config-url URL  fetch the ad configuration from URL; without it the\n"
    "                       local copy is used\n"
    "  --internet-check-url URL  the page that tells whether the internet is up\n"
    "  --analytics-url URL  also post the analytics events to URL, in batches\n"
    "                       (each URL: https, or http to this machine)\n"
    "  --installed PACKAGE  report PACKAGE as an installed app (repeatable)\n"
    "  --dev                show the developer's panel (ad tests, frame times)\n"
    "  --frame-times        print frame-time percentiles (frame_times events)\n"
    "  --autoplay           the bot plays the campaign from the menu with a player's\n"
    "                       inputs, one line per level, then a summary (exit 0 when\n"
    "                       every level was won)\n"
    "  --episodes A-B       the episodes it plays (default 0-2; one number for one)\n"
    "  --help, -h           this text\n"
    "\n"
    "Driver commands (one per line; # starts a comment; \"quotes\" keep spaces):\n"
    "  wait S | frames N             advance S seconds or N frames (60 a second)\n"
    "  tap NAME|PATH                 press a button where it is drawn (fails when\n"
    "                                it is covered or not interactable)\n"
    "  touch X Y | touch down|move|up X Y    a tap, or one finger step (pixels)\n"
    "  swipe X1 Y1 X2 Y2 S           draw a finger across over S seconds\n"
    "  key NAME | key down|up|press NAME     back, space, jump, action, left,\n"
    "                                right, up, down\n"
    "  axis X Y                      hold the movement stick (-1..1 each)\n"
    "  steer WHO TARGET [timeout S]  ride WHO toward TARGET with the stick until\n"
    "                                it is within 1.5 m\n"
    "  call Class.Method [ARG]       call an operation; its result is the detail\n"
    "  set KEY int|float|string V    write a stored value (pref set KIND KEY V;\n"
    "                                pref save writes the store now)\n"
    "  get KEY                       a stored value, as the detail\n"
    "  dump                          every active object: path, components, text,\n"
    "                                and for buttons interactable and covered\n"
    "  clock set \"MM/dd/yyyy HH:mm:ss\" | clock advance S   (needs --clock)\n"
    "  load N                        load scene N\n"
    "  mark                          expect event looks only after the last mark\n"
    "  expect COND | waitfor COND [timeout S]   check now, or advance until true\n"
    "  resume | echo TEXT | quit\n"
    "  ad fill|latency|length NETWORK KIND V   tune a simulated ad network\n"
    "  ad end finish|skip|fail       end the ad on screen\n"
    "  ad autoclose on|off           whether ads close themselves at their end\n"
    "  installed add PACKAGE | installed clear   the installed apps\n"
    "  shot FILE.png                 (window only) save the current frame\n"
    "\n"
    "Conditions: quit; scene N; active|inactive|exists|missing PATH; text PATH \"TEXT\";\n"
    "  interactable PATH true|false; pref KEY V; pref int|float|string KEY V;\n"
    "  event TYPE [key=value ...]; noevent TYPE [key=value ...]; timescale V;\n"
    "  value Class.Method [ARG] V\n"
    "\n"
    "Exit codes: 0 every expectation held, 1 an expectation failed, 2 the script\n"
    "or the command line was wrong. README.md has the details.\n";

// Goes to stderr because stdout carries the event stream. In `return Usage(), 2` the comma prints
// first, then returns 2.
void Usage() { std::fputs(kUsage, stderr); }

// A number option's value is read whole or not at all: "5x", "-1" as a
// seed, "nan" or "inf" seconds are a mistyped command line, never a run
// with half of what was typed.
void ReadAll(const std::string& text, std::size_t used) {
  // The std::sto* functions stop quietly at the first character they can't use and store how many
  // they took: for "5x" that is 1 against a size of 2, so this throws.
  if (used != text.size()) throw std::invalid_argument(text);
}
// stod itself throws on text without a number and on overflow, such as "1e999". It accepts "inf"
// and "nan" as numbers, though, so those need the isfinite test. Zero is allowed.
double SecondsValue(const std::string& text) {
  std::size_t used = 0;
  const double seconds = std::stod(text, &used);
  ReadAll(text, used);
  if (!std::isfinite(seconds) || seconds < 0) throw std::invalid_argument(text);
  return seconds;
}
// Checks for digits first because stoull takes a minus sign and wraps "-1" round to the largest
// value instead of failing. The check also turns away a plus sign and leading spaces; a number too
// big for the type still makes stoull throw.
unsigned long long SeedValue(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    throw std::invalid_argument(text);
  return std::stoull(text);
}
// Lets negative and large numbers through, as only the App's world knows which scenes exist; main
// asks it once it is built. EpisodesValue reads its numbers with this too and checks the range
// itself.
int SceneValue(const std::string& text) {
  std::size_t used = 0;
  const int scene = std::stoi(text, &used);
  ReadAll(text, used);
  return scene;
}
// "1" or "0-2": the episodes an autoplay run plays.
AutoplayOptions EpisodesValue(const std::string& text) {
  const auto dash = text.find('-');
  AutoplayOptions o;
  // Without a dash, find gives npos and substr(0, npos) is the whole text, so "1" means episodes 1
  // to 1. A missing side, as in "-1" or "0-", leaves an empty string, on which stoi throws.
  o.firstEpisode = SceneValue(text.substr(0, dash));
  o.lastEpisode = dash == std::string::npos ? o.firstEpisode : SceneValue(text.substr(dash + 1));
  if (o.firstEpisode < 0 || o.lastEpisode > 2 || o.firstEpisode > o.lastEpisode) throw std::invalid_argument(text);
  return o;
}
std::string ClockValue(const std::string& text) {
  if (!eng::DateTime::Parse(text)) throw std::invalid_argument(text);
  return text;
}

// Steps frames at the target frame rate against the wall clock.
void RunRealTime(App& app) {
  using Clock = std::chrono::steady_clock;
  // Each deadline is counted from the one before, not from the end of the frame, so small delays
  // don't add up. With a dt of 0.02 s, a frame that takes 0.03 s is 0.01 s late: sleep_until
  // returns at once and the next frame has that much less to wait. After a long stall, frames run
  // back to back until they catch up.
  auto next = Clock::now();
  while (!app.world().quitRequested()) {
    const double dt = app.frameDt();
    app.Step(dt);
    app.FrameDone();
    // StdoutPrinter ends its lines with a plain newline character, which does not flush, so
    // without this a reader on a pipe could get events late and in blocks.
    std::cout.flush();
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

// The order of the branches after parsing decides which option wins: --autoplay comes before the
// window, and the window before the headless paths. The chosen runner's result becomes the exit
// code.
int main(int argc, char** argv) {
  AppOptions options;
  options.dataDir = eng::DefaultDataDir();
  bool headless = false;
  std::optional<std::string> script;
  std::optional<double> seconds;
  std::optional<AutoplayOptions> autoplay;
  AutoplayOptions episodes;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i past the value it returns, so the loop doesn't read that value as an option. It
    // takes the next argument whatever it looks like, which lets --script accept "-"; at the end
    // of the line it gives nullopt and leaves i alone.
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
        seconds = SecondsValue(*v);
      } else if (a == "--data-dir") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.dataDir = *v;
      } else if (a == "--seed") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.seed = SeedValue(*v);
      } else if (a == "--clock") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.clock = ClockValue(*v);
      } else if (a == "--scene") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.firstScene = SceneValue(*v);
      } else if (a == "--ad-config-url" || a == "--internet-check-url" || a == "--analytics-url") {
        auto v = next();
        if (!v) return Usage(), 2;
        if (!v->empty() && !eng::IsAllowedUrl(*v)) {
          std::fprintf(stderr, "hoofbeat: %s must be an https address, or http to this machine\n", a.c_str());
          return 2;
        }
        (a == "--ad-config-url"        ? options.adConfigUrl
         : a == "--internet-check-url" ? options.internetCheckUrl
                                       : options.analyticsUrl) = *v;
      } else if (a == "--installed") {
        auto v = next();
        if (!v) return Usage(), 2;
        options.installedApps.push_back(*v);
      } else if (a == "--autoplay") {
        autoplay = episodes;
      } else if (a == "--episodes") {
        auto v = next();
        if (!v) return Usage(), 2;
        episodes = EpisodesValue(*v);
        // Lets the two options come in either order: in `--autoplay --episodes 1`, autoplay
        // already holds a copy of the default range, which is replaced here. Without --autoplay
        // the range is checked but not used.
        if (autoplay) autoplay = episodes;
      } else if (a == "--dev") {
        options.dev = true;
      } else if (a == "--frame-times") {
        options.frameTimes = true;
      } else if (a == "--log") {
        options.echoLog = true;
      } else if (a == "--help" || a == "-h") {
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return 0;
      } else {
        std::fprintf(stderr, "hoofbeat: unknown option '%s'\n", a.c_str());
        Usage();
        return 2;
      }
    } catch (const std::exception&) {
      // Covers both invalid_argument and out_of_range from the readers. next() moves only i, so a
      // still names the option.
      std::fprintf(stderr, "hoofbeat: bad value for %s\n", a.c_str());
      return 2;
    }
  }

  App app(options);
  if (!app.world().HasScene(options.firstScene)) {
    std::fprintf(stderr, "hoofbeat: no scene %d\n", options.firstScene);
    return 2;
  }

  // Neither --script nor --seconds is passed on, and RunDesktop is not reached even without
  // --headless.
  if (autoplay) return RunAutoplay(app, *autoplay, std::cout);
  if (!headless) {
    if (!DesktopAvailable()) {
      std::fprintf(stderr, "hoofbeat: this build has no desktop window yet; running headless.\n");
    } else {
      // An absent --seconds goes over as 0, so RunDesktop can't tell it from `--seconds 0`.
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
    // This printer covers only Boot. The App outlives it, so the pointer has to be cleared before
    // bootPrinter goes out of scope; the driver then runs with the std::cout it was built with.
    app.events().SetPrinter(&bootPrinter);
    app.Boot();
    app.events().SetPrinter(nullptr);
    return driver.RunScript(*in, *script);
  }
  StdoutPrinter printer;
  app.events().SetPrinter(&printer);
  app.Boot();
  // Tests whether the option was given, not its value: `--seconds 0` goes to Run with 0 and does
  // not fall through to the real-time loop.
  if (seconds) {
    app.Run(*seconds);  // as fast as the machine goes, paced only by pending requests
  } else {
    RunRealTime(app);  // a headless session paced like the real game, until it quits
  }
  // The printer goes before the app does; what the app says on its way out
  // stays recorded only.
  app.events().SetPrinter(nullptr);
  return 0;
}
