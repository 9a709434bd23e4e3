// The scripted headless driver: runs a script of commands against the App
// and reports every event as one JSON object per line. See README.md for
// the command list; keep it stable, tests and people depend on it.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/App.h"

class Driver {
 public:
  Driver(App& app, std::ostream& out);

  // Runs every line; returns the exit code: 0 all expectations held,
  // 1 an expectation failed, 2 the script itself was wrong.
  int RunScript(std::istream& script, const std::string& name);
  // One command; false when it failed (the reason goes to the stream).
  bool RunLine(const std::string& line);

  int failures() const { return failures_; }
  int errors() const { return errors_; }

  // A back end can add commands (the desktop's `shot FILE.png`).
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  void AddCommand(const std::string& name, Command cmd) { extra_[name] = std::move(cmd); }

  // Called after every frame the driver advances, in place of the unpaced
  // stepping (App::StepUnpaced); the desktop back end draws and paces
  // every frame here.
  void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

 private:
  using Args = std::vector<std::string>;
  // A command: false when it failed, with the reason in `error` (on
  // success, the command's detail) and `expectFailed` set when an
  // expectation did not hold rather than the script being wrong.
  using Handler = bool (Driver::*)(const Args& args, std::string& error, bool& expectFailed);
  static const std::map<std::string_view, Handler>& Commands();
  bool Dispatch(const Args& args, std::string& error, bool& expectFailed);
  bool Wait(const Args& a, std::string& error, bool& expectFailed);
  bool FramesCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Expect(const Args& a, std::string& error, bool& expectFailed);
  bool WaitFor(const Args& a, std::string& error, bool& expectFailed);
  bool Mark(const Args& a, std::string& error, bool& expectFailed);
  bool TapCommand(const Args& a, std::string& error, bool& expectFailed);
  bool HoldCommand(const Args& a, std::string& error, bool& expectFailed);
  bool ReleaseCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Touch(const Args& a, std::string& error, bool& expectFailed);
  bool Swipe(const Args& a, std::string& error, bool& expectFailed);
  bool SetCommand(const Args& a, std::string& error, bool& expectFailed);
  bool GetCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Dump(const Args& a, std::string& error, bool& expectFailed);
  bool KeyCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Axis(const Args& a, std::string& error, bool& expectFailed);
  bool SteerCommand(const Args& a, std::string& error, bool& expectFailed);
  bool CallCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Pref(const Args& a, std::string& error, bool& expectFailed);
  bool ClockCommand(const Args& a, std::string& error, bool& expectFailed);
  bool Load(const Args& a, std::string& error, bool& expectFailed);
  bool Resume(const Args& a, std::string& error, bool& expectFailed);
  bool Echo(const Args& a, std::string& error, bool& expectFailed);
  bool Quit(const Args& a, std::string& error, bool& expectFailed);
  bool Ad(const Args& a, std::string& error, bool& expectFailed);
  bool Installed(const Args& a, std::string& error, bool& expectFailed);
  // Every frame the driver advances goes through here.
  void Frames(long n);
  bool WaitUntil(const std::vector<std::string>& cond, double timeout, std::string& error);
  bool Check(const std::vector<std::string>& cond, std::string& detail);
  bool Tap(const std::string& path, std::string& error);
  // A second finger held on a control, and let go.
  bool Hold(const std::string& path, std::string& error);
  void Release();
  // The stick held toward TARGET until WHO stands within reach of it.
  bool Steer(const std::string& who, const std::string& target, double timeout, std::string& error);
  void Report(bool ok, const std::string& command, const std::string& detail, bool expectation);

  App& app_;
  std::ostream& out_;
  int lineNo_ = 0;
  int failures_ = 0;
  int errors_ = 0;
  std::size_t eventMark_ = 0;  // `expect event` looks at events since the last mark
  std::map<std::string, Command> extra_;
  std::function<void()> frameHook_;
};

// Splits a script line into words; "double quotes" keep spaces (and
// trailing blanks) inside one word, \" and \\ escape.
std::vector<std::string> SplitCommand(const std::string& line, std::string& error);
