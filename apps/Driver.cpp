// The scripted driver, in this order: parsing helpers and reports, the
// script and frame loop, conditions and waits, taps, holds and steering,
// then the command table and one handler per command.
#include "apps/Driver.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ads/AdController.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/engine/Ops.h"
#include "platform/render/Render.h"
#include "platform/system/System.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Events.h"

namespace {

// Joins the words from index `from` on with single spaces: echo, a, b from 1 gives "a b". Quotes
// and the original spacing are not restored, and a start past the end gives an empty string.
std::string Join(const std::vector<std::string>& words, std::size_t from = 0) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

// The whole text must be the number. Reading "12" runs into the end of the stream and passes; "12
// s" stops before the end and is refused, as is an empty string. Callers should use v only after a
// true result.
bool ParseDouble(const std::string& s, double& v) {
  std::istringstream in(s);
  in >> v;
  return !in.fail() && in.eof();
}

// Names match exactly, in lower case; any other text gives nullopt, which the key command turns
// into its error.
std::optional<eng::Key> ParseKey(const std::string& s) {
  static const std::map<std::string, eng::Key> kKeys = {
      {"back", eng::Key::Back}, {"space", eng::Key::Space}, {"left", eng::Key::Left}, {"right", eng::Key::Right},
      {"up", eng::Key::Up},     {"down", eng::Key::Down},   {"jump", eng::Key::Jump}, {"action", eng::Key::Action}};
  auto it = kKeys.find(s);
  if (it == kKeys.end()) return std::nullopt;
  return it->second;
}

// This is the text that event conditions compare with, so its format is part of the script
// language. A double goes through a default stream with six significant digits, so 0.1234567 reads
// 0.123457; an object becomes its members joined by commas, as in a:1,b:2.
std::string ValueText(const eng::EventValue& v) {
  if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) {
    std::ostringstream o;
    o << *d;
    return o.str();
  }
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* o = std::get_if<eng::EventObject>(&v)) {
    std::string text;
    for (const auto& [k, val] : *o) text += (text.empty() ? "" : ",") + k + ":" + val;
    return text;
  }
  return std::get<std::string>(v);
}

// Serves both the `value` condition and the detail of `call`, so a script can expect exactly the
// text a call reported. A result of none of these kinds becomes empty text.
std::string OpValueText(const eng::OpValue& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    std::ostringstream o;
    o << *f;
    return o.str();
  }
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return "";
}

// key=value pairs must all match the event's fields, compared as text.
bool EventMatches(const eng::Event& e, const std::string& type, const std::vector<std::string>& pairs) {
  // The type must match first; with no pairs that alone is enough.
  if (e.type != type) return false;
  for (auto& p : pairs) {
    auto eq = p.find('=');
    // A word without an equals sign can't be compared, so it makes the whole match fail instead of
    // being skipped.
    if (eq == std::string::npos) return false;
    // Only the first equals sign splits, so the wanted text may hold more of them: url=a=b asks
    // for a=b in the field url.
    const std::string key = p.substr(0, eq), want = p.substr(eq + 1);
    // "params.Ads=..." looks inside a nested object field.
    if (auto dot = key.find('.'); dot != std::string::npos) {
      // Only the first dot splits the key, so the rest, further dots included, is the member's
      // name. A missing member is a mismatch.
      const std::string* m = e.GetMember(key.substr(0, dot), key.substr(dot + 1));
      if (!m || *m != want) return false;
      continue;
    }
    const eng::EventValue* v = e.Get(key);
    if (!v || ValueText(*v) != want) return false;
  }
  return true;
}

// Writes the game's events in the same one-line JSON form as the driver's own reports, on the same
// stream. It doesn't flush; the Report that follows a command does that for the events before it.
class JsonPrinter : public eng::EventSink {
 public:
  explicit JsonPrinter(std::ostream& out) : out_(out) {}
  using eng::EventSink::Emit;
  void Emit(const eng::Event& e) override { out_ << eng::EventToJson(e) << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace

// Walks the line once with two flags: inWord says that cur is a word, even an empty one, and
// quoted says that blanks belong to it. So tap "Play Now" gives two words, a pair of quotes alone
// gives an empty word, and a"b c" gives the single word ab c.
std::vector<std::string> SplitCommand(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A backslash escapes only a quote or another backslash inside quotes; before any other
      // character it is kept as it stands, so a path like "a\b" survives.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        cur += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      // Setting inWord here is what keeps an empty quoted argument from being dropped.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(std::exchange(cur, {}));
      inWord = false;
    } else if (c == '#' && !inWord) {
      // A hash starts a comment only where a new word could begin, so item#2 stays one word.
      break;
    } else {
      cur += c;
      inWord = true;
    }
  }
  // The words are returned even then; the caller must look at error first.
  if (quoted) error = "unterminated quote";
  if (inWord) words.push_back(cur);
  return words;
}

Driver::Driver(App& app, std::ostream& out) : app_(app), out_(out) {}

// The event's type tells the outcomes apart: command for success, expect_failed when the game was
// not in the expected state, command_error when the script itself could not be carried out. An
// empty detail is left out of the event.
void Driver::Report(bool ok, const std::string& command, const std::string& detail, bool expectation) {
  eng::Event e{ok ? "command" : (expectation ? "expect_failed" : "command_error"),
               {{"line", lineNo_}, {"command", command}}};
  e.fields.emplace_back("ok", ok);
  if (!detail.empty()) e.fields.emplace_back("detail", detail);
  out_ << eng::EventToJson(e) << '\n';
  // A program on the other end of a pipe sees each command's output as
  // soon as it is done.
  out_.flush();
}

// Runs the lines until one fails or the input ends, then prints a closing event with the totals.
// The exit code is 2 for a script error, 1 for a failed expectation and 0 otherwise; errors win
// over failures.
int Driver::RunScript(std::istream& script, const std::string& name) {
  JsonPrinter printer(out_);
  // Attaching the printer also prints the events recorded earlier that no printer has seen, so
  // they come out ahead of the first command.
  app_.events().SetPrinter(&printer);
  std::string line;
  // The first failed expectation or script error ends the run.
  while (std::getline(script, line)) {
    ++lineNo_;
    if (!RunLine(line)) break;
  }
  // The printer lives on this stack frame, so it must be detached before the function returns.
  app_.events().SetPrinter(nullptr);
  eng::Event done{"script_end", {{"script", name}, {"failures", failures_}, {"errors", errors_}}};
  out_ << eng::EventToJson(done) << '\n';
  out_.flush();
  return errors_ ? 2 : failures_ ? 1 : 0;
}

// Returns whether the script may go on. A line is split, checked against a quit, dispatched and
// reported; a failure raises exactly one of the two counters, which later decide the exit code.
bool Driver::RunLine(const std::string& line) {
  std::string error;
  auto args = SplitCommand(line, error);
  if (!error.empty()) {
    ++errors_;
    Report(false, line, error, false);
    return false;
  }
  // Blank lines and pure comments give no report, but RunScript has counted them, so reported line
  // numbers match the script.
  if (args.empty()) return true;
  // These are the only commands that make sense after a quit, so they are let through to Check.
  const bool expectsTheQuit = args.size() >= 2 && (args[0] == "expect" || args[0] == "waitfor") && args[1] == "quit";
  if (app_.world().quitRequested() && !expectsTheQuit) {
    // A script that goes on expected the game to go on: a quit nobody
    // asked for (the back key on the main menu) must not pass in silence.
    ++failures_;
    Report(false, Join(args), "the game has quit", true);
    return false;
  }
  bool expectFailed = false;
  const bool ok = Dispatch(args, error, expectFailed);
  if (!ok) {
    if (expectFailed)
      ++failures_;
    else
      ++errors_;
  }
  // On success error isn't a fault: handlers such as get, call and echo leave their answer in it,
  // and it goes out as the detail.
  Report(ok, Join(args), error, expectFailed);
  return ok;
}

// Every command that lets game time pass comes through here. With a frame hook, the hook must
// finish the frame itself, FrameDone and pacing included; without one, StepUnpaced does that. A
// quit stops the count early, so fewer than n frames may run.
void Driver::Frames(long n) {
  for (long i = 0; i < n && !app_.world().quitRequested(); ++i) {
    if (!frameHook_) {
      app_.StepUnpaced();
      continue;
    }
    app_.Step(app_.frameDt());
    frameHook_();
  }
}

namespace {
// For Canvas/Menu/Play the world looks up Canvas and that object's transform looks up Menu/Play
// below it. An object found below the head counts only when it is active in the hierarchy,
// otherwise the result is null.
eng::GameObject* FindPath(eng::World& w, const std::string& path) {
  // "A/B/C": A is found anywhere, the rest below it.
  auto slash = path.find('/');
  eng::GameObject* head = w.Find(path.substr(0, slash));
  if (!head || slash == std::string::npos) return head;
  eng::Transform* t = head->transform().Find(path.substr(slash + 1));
  return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}
// The first active object of that name (or path) that carries a button.
eng::GameObject* FindButton(eng::World& w, const std::string& path) {
  // A path names one object, which must carry the button itself. A plain name searches the whole
  // hierarchy, so objects of the same name without a button are passed over.
  if (path.find('/') != std::string::npos) {
    eng::GameObject* o = FindPath(w, path);
    return o && o->GetComponent<eng::Button>() ? o : nullptr;
  }
  eng::GameObject* found = nullptr;
  w.VisitHierarchy([&](eng::GameObject& o) {
    // The visit goes on after a match, so the test on found is what keeps the first one.
    if (!found && o.activeInHierarchy() && o.name == path && o.GetComponent<eng::Button>()) found = &o;
  });
  return found;
}

// Shows the value in whatever type it is stored, and "(unset)" for a missing key, so a script can
// expect that word. Floats have six significant digits here too.
std::string PrefText(const eng::Prefs& p, const std::string& key) {
  auto it = p.values().find(key);
  if (it == p.values().end()) return "(unset)";
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&it->second)) {
    std::ostringstream o;
    o << *f;
    return o.str();
  }
  return std::get<std::string>(it->second);
}

// What stops a press on the button at `o`: the name of the graphic drawn
// over its centre, "nothing" when no graphic takes the press there, or ""
// when a finger there reaches the button.
std::string Cover(eng::UiEvents& ui, eng::GameObject& o) {
  auto* r = o.GetComponent<eng::UIRect>();
  if (!r) return "nothing";
  eng::UiHit hit = ui.HitTest(r->ScreenRect().center());
  // The handler is compared, not the graphic: what counts is which object would receive the press,
  // whatever is drawn on top at that point.
  if (hit.handler && &hit.handler->gameObject() == &o) return "";
  return hit.graphic ? hit.graphic->gameObject().name : "nothing";
}

// Prints one event per active object, parents before children, with the path built on the way
// down, such as Canvas/Menu/Play. An inactive object ends its branch, so nothing below it is
// listed.
void DumpTree(eng::GameObject& o, const std::string& prefix, eng::UiEvents& ui, std::ostream& out) {
  if (!o.activeInHierarchy()) return;
  const std::string path = prefix.empty() ? o.name : prefix + "/" + o.name;
  eng::Event e{"object", {{"path", path}}};
  std::string kinds;
  for (auto& c : o.components()) {
    if (!kinds.empty()) kinds += ",";
    kinds += c->TypeName();
  }
  e.fields.emplace_back("components", kinds);
  if (auto* t = o.GetComponent<eng::Text>()) e.fields.emplace_back("text", t->text);
  if (auto* b = o.GetComponent<eng::Button>()) {
    // Whether a player could press it: `tap` refuses exactly these cases.
    e.fields.emplace_back("interactable", b->interactable);
    const std::string cover = Cover(ui, o);
    e.fields.emplace_back("covered", !cover.empty());
    if (!cover.empty()) e.fields.emplace_back("covered_by", cover);
  }
  out << eng::EventToJson(e) << '\n';
  for (eng::Transform* ch : o.transform().children()) DumpTree(ch->gameObject(), path, ui, out);
}
}  // namespace

// Tests one condition against the present state without stepping the game. The detail is filled in
// on success as well as on failure, and callers read its text: a detail that starts with "unknown
// condition" marks a mistake in the script, others an expectation that failed. Keep that wording
// when changing the last lines.
bool Driver::Check(const std::vector<std::string>& c, std::string& detail) {
  eng::World& w = app_.world();
  if (c.empty()) {
    detail = "empty condition";
    return false;
  }
  const std::string& what = c[0];
  if (what == "quit" && c.size() == 1) {
    detail = w.quitRequested() ? "the game has quit" : "the game runs on";
    return w.quitRequested();
  }
  if (what == "scene" && c.size() == 2) {
    detail = "scene is " + std::to_string(w.activeSceneIndex());
    // Compared as text, so the index must be written plainly: 1 matches scene 1, 01 does not.
    return std::to_string(w.activeSceneIndex()) == c[1];
  }
  if ((what == "active" || what == "exists") && c.size() == 2) {
    detail = c[1] + (FindPath(w, c[1]) ? " is active" : " is not active");
    return FindPath(w, c[1]) != nullptr;
  }
  if ((what == "inactive" || what == "missing") && c.size() == 2) {
    detail = c[1] + (FindPath(w, c[1]) ? " is active" : " is not active");
    // The exact opposite of the test above. Below the head of a path, an object that is there but
    // inactive also counts as missing.
    return FindPath(w, c[1]) == nullptr;
  }
  if (what == "text" && c.size() == 3) {
    eng::GameObject* o = FindPath(w, c[1]);
    // The search includes children, so naming a button is enough to read the label inside it.
    auto* t = o ? o->GetComponentInChildren<eng::Text>() : nullptr;
    if (!t) {
      detail = "no text at " + c[1];
      return false;
    }
    detail = "text is \"" + t->text + "\"";
    return t->text == c[2];
  }
  if (what == "interactable" && c.size() == 3) {
    eng::GameObject* o = FindPath(w, c[1]);
    auto* b = o ? o->GetComponent<eng::Button>() : nullptr;
    if (!b) {
      detail = "no button at " + c[1];
      return false;
    }
    detail = std::string("interactable is ") + (b->interactable ? "true" : "false");
    return (b->interactable ? "true" : "false") == c[2];
  }
  // The short form compares with the stored value's own text; the longer form below reads the key
  // as a given type.
  if (what == "pref" && c.size() == 3) {
    const std::string actual = PrefText(app_.prefs(), c[1]);
    detail = c[1] + " is " + actual;
    return actual == c[2];
  }
  if (what == "pref" && c.size() == 4) {
    auto& p = app_.prefs();
    std::string actual;
    // A missing key reads "(unset)" whatever kind was asked for, so pref int coins (unset) passes
    // when coins was never written, and a default of 0 can't be mistaken for a stored 0.
    if (!p.HasKey(c[2]))
      actual = "(unset)";
    else if (c[1] == "int")
      actual = std::to_string(p.GetInt(c[2]));
    else if (c[1] == "float") {
      double want = 0;
      if (!ParseDouble(c[3], want)) {
        detail = "bad number " + c[3];
        return false;
      }
      detail = c[2] + " is " + std::to_string(p.GetFloat(c[2]));
      // Floats are compared as numbers with a tolerance: a stored 0.30004 passes for 0.3, a stored
      // 0.3002 does not.
      return std::fabs(p.GetFloat(c[2]) - want) < 1e-4;
    } else if (c[1] == "string")
      actual = p.GetString(c[2]);
    else {
      detail = "pref kind must be int, float or string";
      return false;
    }
    detail = c[2] + " is " + actual;
    return actual == c[3];
  }
  if ((what == "event" || what == "noevent") && c.size() >= 2) {
    std::vector<std::string> pairs(c.begin() + 2, c.end());
    bool seen = false;
    auto& rec = app_.events().recorded();
    // Looks only at events recorded since the last mark. With a mark at 12, entries 0 to 11 are
    // ignored, so an earlier event of the same type can't satisfy the condition.
    for (std::size_t i = eventMark_; i < rec.size() && !seen; ++i) seen = EventMatches(rec[i], c[1], pairs);
    detail = seen ? "seen" : "not seen since the last mark";
    return what == "event" ? seen : !seen;
  }
  if (what == "timescale" && c.size() == 2) {
    double want = 0;
    if (!ParseDouble(c[1], want)) {
      detail = "bad number";
      return false;
    }
    detail = "time scale is " + std::to_string(w.time().timeScale());
    return std::fabs(w.time().timeScale() - want) < 1e-6;
  }
  // The form is value OP WANT, or value OP ARG WANT with an argument; the last word is the
  // expected text. The operation really runs, so in a waitfor it is called once per check.
  if (what == "value" && c.size() >= 3) {
    std::optional<std::string> arg;
    if (c.size() == 4) arg = c[2];
    auto r = eng::OpRegistry::Get().Call(w, c[1], arg);
    if (!r.ok) {
      detail = r.error;
      return false;
    }
    detail = c[1] + " is " + OpValueText(r.value);
    return OpValueText(r.value) == c.back();
  }
  detail = "unknown condition '" + Join(c) + "'";
  return false;
}

// The timeout is game time, turned into frames: 10 seconds at 60 frames a second are 600. The
// condition is checked before the first frame, so one that already holds costs no time.
bool Driver::WaitUntil(const std::vector<std::string>& cond, double timeout, std::string& error) {
  const double dt = app_.frameDt();
  const long maxFrames = std::lround(timeout / dt);
  std::string detail;
  for (long i = 0; i <= maxFrames; ++i) {
    if (Check(cond, detail)) return true;
    // Must come after the check, or waiting for the quit itself could not succeed. Once the game
    // has quit Frames does nothing, so going on would only repeat the same test.
    if (app_.world().quitRequested()) break;
    Frames(1);
  }
  error = "timed out after " + std::to_string(timeout) + " s: " + detail;
  return false;
}

namespace {
constexpr int kTapFinger = 0;   // taps, swipes and touches
constexpr int kHoldFinger = 1;  // hold and release

// Moves one finger and leaves the other where it is: a held control stays
// held through a tap, as under a second finger of a real hand. The touch
// is stamped with the frame's real time, the driver's input clock.
void SetFinger(App& app, int finger, eng::Vec2 at, eng::TouchPhase phase) {
  // Takes the current touches, replaces the entry of this finger and hands the whole list back.
  // With finger 1 held, a tap therefore sends both fingers 1 and 0.
  std::vector<eng::Touch> touches = app.input().touches();
  std::erase_if(touches, [finger](const eng::Touch& t) { return t.id == finger; });
  touches.push_back(eng::Touch{finger, at, phase, app.world().time().unscaledTimeD()});
  app.input().SetTouches(std::move(touches));
}
}  // namespace

// Refuses whatever a player could not press: no active button, no place on a canvas, a covered
// centre or a button that is switched off. Only then does it send the press, as real touch input,
// so the click passes through the same UI code as a player's.
bool Driver::Tap(const std::string& path, std::string& error) {
  eng::GameObject* o = FindButton(app_.world(), path);
  if (!o) {
    error = "no active button named " + path;
    return false;
  }
  auto* r = o->GetComponent<eng::UIRect>();
  if (!r) {
    error = path + " is not on a canvas";
    return false;
  }
  // The point is taken once, so the finger lifts where it went down even if the button moves in
  // between.
  const eng::Vec2 at = r->ScreenRect().center();
  if (const std::string cover = Cover(app_.ui(), *o); !cover.empty()) {
    error = path + " is covered at its centre by " + cover;
    return false;
  }
  if (!o->GetComponent<eng::Button>()->interactable) {
    error = path + " is not interactable";
    return false;
  }
  // A real press: down on one frame, up on the next.
  SetFinger(app_, kTapFinger, at, eng::TouchPhase::Began);
  // Each phase needs a frame of its own; set together, the second would replace the first before
  // the game saw it.
  Frames(1);
  SetFinger(app_, kTapFinger, at, eng::TouchPhase::Ended);
  Frames(1);
  return true;
}

// Unlike Tap this takes any control with a rectangle that handles presses, such as one without a
// Button. The finger stays down after the return, through later commands, until Release lifts it.
bool Driver::Hold(const std::string& path, std::string& error) {
  eng::GameObject* o = FindPath(app_.world(), path);
  auto* r = o ? o->GetComponent<eng::UIRect>() : nullptr;
  if (!r) {
    error = "no active control named " + path;
    return false;
  }
  const eng::Vec2 at = r->ScreenRect().center();
  eng::UiHit hit = app_.ui().HitTest(at);
  // The control itself must receive the press; a parent or child that handles it instead counts as
  // a cover.
  if (!hit.handler || &hit.handler->gameObject() != o) {
    error = path + " is covered at its centre by " + (hit.graphic ? hit.graphic->gameObject().name : "nothing");
    return false;
  }
  SetFinger(app_, kHoldFinger, at, eng::TouchPhase::Began);
  Frames(1);
  return true;
}

namespace {
// The stick, camera-relative as the rig reads it, pushed all the way
// toward a direction on the ground.
eng::Vec2 StickToward(const eng::World& w, eng::Vec3 to) {
  // Used when there is no main camera, or when the camera looks straight up or down and its
  // direction flattened to the ground has no length.
  eng::Vec3 fwd = eng::Vec3::Forward();
  if (const eng::Camera* cam = eng::Camera::main(w)) {
    const eng::Vec3 f = cam->transform().forward();
    const eng::Vec3 flat = eng::Vec3{f.x, 0, f.z}.Normalized();
    if (flat.SqrLength() > 0) fwd = flat;
  }
  const eng::Vec3 right = eng::Cross(eng::Vec3::Up(), fwd);
  // The offset is split into its parts along the camera's right and forward. For a camera facing
  // along z, an offset of 3 in x and 4 in z gives (3, 4) with length 5, which the last line scales
  // to (0.6, 0.8).
  const eng::Vec2 stick{eng::Dot(to, right), eng::Dot(to, fwd)};
  const float n = stick.Length();
  // A stick of almost no length is left centred, which also avoids dividing by zero.
  return n > 1e-4f ? stick * (1 / n) : eng::Vec2{};
}
}  // namespace

// Pushes the move axis toward the target, one frame at a time, until the two are within kArrived
// of each other or the timeout, counted in frames, runs out. Each way out centres the axis again;
// without that the rider would keep moving after the command.
bool Driver::Steer(const std::string& who, const std::string& target, double timeout, std::string& error) {
  constexpr float kArrived = 1.5f;  // metres
  eng::World& w = app_.world();
  const long maxFrames = std::lround(timeout / app_.frameDt());
  float left = 0;
  for (long i = 0; i <= maxFrames; ++i) {
    // Looked up anew every frame, because a step may remove either object and a kept pointer would
    // then dangle.
    eng::GameObject* rider = FindPath(w, who);
    eng::GameObject* goal = FindPath(w, target);
    if (!rider || !goal) {
      app_.input().SetMoveAxis({});
      return error = "no active " + (rider ? target : who), false;
    }
    const eng::Vec3 to = goal->transform().position() - rider->transform().position();
    // The distance includes height, though the stick is given only the part along the ground.
    left = to.Length();
    if (left <= kArrived) {
      app_.input().SetMoveAxis({});
      return true;
    }
    app_.input().SetMoveAxis(StickToward(w, {to.x, 0, to.z}));
    Frames(1);
  }
  app_.input().SetMoveAxis({});
  error =
      "timed out after " + std::to_string(timeout) + " s: " + who + " is " + std::to_string(left) + " m from " + target;
  return false;
}

void Driver::Release() {
  // Lifts the held finger at its last position. With nothing held, the command just passes one
  // frame.
  for (const eng::Touch& t : app_.input().touches())
    if (t.id == kHoldFinger) {
      SetFinger(app_, kHoldFinger, t.position, eng::TouchPhase::Ended);
      // The loop must end here, since SetFinger has just given the input a new touch list.
      break;
    }
  Frames(1);
}

namespace {

// An upper bound on the wait, equal to ten seconds of game time at 60 frames a second.
constexpr int kAdServiceWaitFrames = 600;

// `ad fill|latency|length NETWORK KIND VALUE`, `ad end finish|skip|fail`,
// `ad autoclose on|off`: steer the simulated ad networks.
bool AdCommand(eng::World& w, const std::vector<std::string>& a, std::string& error) {
  // Each branch checks the number of words as well as the subcommand, so a malformed line falls
  // through to the usage text at the end. False with an error is counted as a script error.
  const std::string sub = a.size() > 1 ? a[1] : "";
  // The cast gives null when the ad networks are not the simulated ones; those can't be steered
  // from a script.
  auto* sim = dynamic_cast<eng::SimulatedAds*>(&eng::AdsOf(w));
  if (!sim) return error = "this back end has real ad networks", false;
  if (sub == "end" && a.size() == 3) {
    static const std::map<std::string, eng::AdEnd> kEnds = {
        {"finish", eng::AdEnd::Finish}, {"skip", eng::AdEnd::Skip}, {"fail", eng::AdEnd::Fail}};
    auto it = kEnds.find(a[2]);
    if (it == kEnds.end()) return error = "ad end finish|skip|fail", false;
    if (!sim->EndAd(it->second)) return error = "no ad is on screen", false;
    return true;
  }
  if (sub == "autoclose" && a.size() == 3 && (a[2] == "on" || a[2] == "off")) {
    sim->SetAutoClose(a[2] == "on");
    return true;
  }
  if ((sub == "fill" || sub == "latency" || sub == "length") && a.size() == 5) {
    const auto kind = eng::AdKindFromName(a[3]);
    double v = 0;
    // Values must not be negative, and a fill rate is a share, so it may not exceed 1: 0.5 is
    // accepted, 50 is refused. Latency and length have no upper limit.
    if (!kind || !ParseDouble(a[4], v) || v < 0 || (sub == "fill" && v > 1))
      return error = "ad " + sub + " NETWORK banner|interstitial|video|rewarded VALUE", false;
    eng::SimulatedAdSettings& st = sim->Settings(a[2], *kind);
    (sub == "fill" ? st.fillRate : sub == "latency" ? st.loadLatency : st.length) = v;
    return true;
  }
  return error =
             "ad fill|latency|length NETWORK KIND VALUE | ad end finish|skip|fail | ad autoclose on|off | ad switch "
             "0|1",
         false;
}

}  // namespace

// The script's commands, each a member of its own; README.md's driver
// table documents them.
const std::map<std::string_view, Driver::Handler>& Driver::Commands() {
  // Built once on first use. A new command needs its handler declared in the class and an entry
  // here; the keys are views of string literals, which last for the whole run.
  static const std::map<std::string_view, Handler> kCommands = {
      {"wait", &Driver::Wait},           {"frames", &Driver::FramesCommand},
      {"expect", &Driver::Expect},       {"waitfor", &Driver::WaitFor},
      {"mark", &Driver::Mark},           {"tap", &Driver::TapCommand},
      {"hold", &Driver::HoldCommand},    {"release", &Driver::ReleaseCommand},
      {"touch", &Driver::Touch},         {"swipe", &Driver::Swipe},
      {"set", &Driver::SetCommand},      {"get", &Driver::GetCommand},
      {"dump", &Driver::Dump},           {"key", &Driver::KeyCommand},
      {"axis", &Driver::Axis},           {"steer", &Driver::SteerCommand},
      {"call", &Driver::CallCommand},    {"pref", &Driver::Pref},
      {"clock", &Driver::ClockCommand},  {"load", &Driver::Load},
      {"resume", &Driver::Resume},       {"echo", &Driver::Echo},
      {"quit", &Driver::Quit},           {"ad", &Driver::Ad},
      {"installed", &Driver::Installed},
  };
  return kCommands;
}

bool Driver::Dispatch(const Args& a, std::string& error, bool& expectFailed) {
  // Built-in names are tried first, so a command added under one of them is never reached. Added
  // commands get no expectFailed, so their failures always count as script errors. The words must
  // not be empty, which RunLine ensures.
  if (auto it = Commands().find(a[0]); it != Commands().end()) return (this->*(it->second))(a, error, expectFailed);
  if (auto it = extra_.find(a[0]); it != extra_.end()) return it->second(a, error);
  error = "unknown command '" + a[0] + "'";
  return false;
}

namespace {

// Whether the command has at least n - 1 arguments; says so when not.
bool Need(const std::vector<std::string>& a, std::size_t n, std::string& error) {
  // n counts the command's own name: tap asks for 2, so a bare tap is told that it needs 1
  // argument.
  if (a.size() >= n) return true;
  error = "'" + a[0] + "' needs " + std::to_string(n - 1) + " argument(s)";
  return false;
}

// The number in the argument at `at`, when there is one; `bad` (or the
// missing argument) as the error otherwise.
bool NumberArg(const std::vector<std::string>& a, std::size_t at, double& v, const char* bad, std::string& error) {
  // Need writes its own message, so an error is set on each failure here.
  if (!Need(a, at + 1, error)) return false;
  if (ParseDouble(a[at], v)) return true;
  error = bad;
  return false;
}

}  // namespace

bool Driver::Wait(const Args& a, std::string& error, bool&) {
  double seconds = 0;
  // A negative number parses well and leaves error empty, so the message is filled in here;
  // otherwise the more exact one is kept.
  if (!NumberArg(a, 1, seconds, "bad seconds", error) || seconds < 0)
    return error.empty() ? (error = "bad seconds", false) : false;
  // Rounded to whole frames: wait 0.5 at 60 frames a second runs 30.
  Frames(std::lround(seconds / app_.frameDt()));
  return true;
}

bool Driver::FramesCommand(const Args& a, std::string& error, bool&) {
  double count = 0;
  if (!NumberArg(a, 1, count, "bad count", error) || count < 0)
    return error.empty() ? (error = "bad count", false) : false;
  // The count is read as a double and rounded, so 2.6 runs 3 frames.
  Frames(std::lround(count));
  return true;
}

bool Driver::Expect(const Args& a, std::string& error, bool& expectFailed) {
  const Args cond(a.begin() + 1, a.end());
  if (!Check(cond, error)) {
    // Only a condition Check does not know is blamed on the script; other refusals count as failed
    // expectations.
    expectFailed = error.rfind("unknown condition", 0) != 0;
    return false;
  }
  // Check describes the state on success too; without this, every passed expectation would report
  // that text as its detail.
  error.clear();
  return true;
}

// waitfor <condition...> [timeout SECONDS]
bool Driver::WaitFor(const Args& a, std::string& error, bool& expectFailed) {
  Args cond(a.begin() + 1, a.end());
  double timeout = 10;
  // Only the last two words are looked at, so in waitfor active Menu timeout 5 the condition that
  // remains is active Menu. Without them the limit is 10 seconds.
  if (cond.size() >= 2 && cond[cond.size() - 2] == "timeout") {
    if (!ParseDouble(cond.back(), timeout)) return error = "bad timeout", false;
    cond.resize(cond.size() - 2);
  }
  if (!WaitUntil(cond, timeout, error)) {
    // Searched for anywhere in the text, unlike in Expect, because WaitUntil puts its own "timed
    // out after" in front of the detail.
    expectFailed = error.find("unknown condition") == std::string::npos;
    return false;
  }
  return true;
}

bool Driver::Mark(const Args&, std::string&, bool&) {
  // Later event conditions start at this index, so they see only what is recorded from now on.
  // Nothing is deleted.
  eventMark_ = app_.events().recorded().size();
  return true;
}

bool Driver::TapCommand(const Args& a, std::string& error, bool&) { return Need(a, 2, error) && Tap(a[1], error); }

bool Driver::HoldCommand(const Args& a, std::string& error, bool&) { return Need(a, 2, error) && Hold(a[1], error); }

bool Driver::ReleaseCommand(const Args&, std::string&, bool&) {
  Release();
  return true;
}

// touch X Y (a tap at a point) | touch down|move|up X Y
bool Driver::Touch(const Args& a, std::string& error, bool&) {
  double x = 0, y = 0;
  // With just two numbers this is a full tap over two frames at a raw point. No button is looked
  // up and no cover is checked, so it can also press empty ground.
  if (a.size() == 3) {
    if (!ParseDouble(a[1], x) || !ParseDouble(a[2], y)) return error = "bad point", false;
    const eng::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    SetFinger(app_, kTapFinger, at, eng::TouchPhase::Began);
    Frames(1);
    SetFinger(app_, kTapFinger, at, eng::TouchPhase::Ended);
    Frames(1);
    return true;
  }
  if (!Need(a, 4, error) || !ParseDouble(a[2], x) || !ParseDouble(a[3], y))
    return error.empty() ? (error = "bad point", false) : false;
  // Stationary serves as the mark for an unknown word and is refused just below; it is never sent.
  const eng::TouchPhase phase = a[1] == "down"   ? eng::TouchPhase::Began
                                : a[1] == "move" ? eng::TouchPhase::Moved
                                : a[1] == "up"   ? eng::TouchPhase::Ended
                                                 : eng::TouchPhase::Stationary;
  if (phase == eng::TouchPhase::Stationary) return error = "touch takes down, move or up", false;
  // Shares its finger with tap and swipe, so using either before the matching up replaces this
  // touch.
  SetFinger(app_, kTapFinger, {static_cast<float>(x), static_cast<float>(y)}, phase);
  Frames(1);
  return true;
}

// swipe X1 Y1 X2 Y2 S: a finger drawn from one point to the other over S seconds
bool Driver::Swipe(const Args& a, std::string& error, bool&) {
  double v[5];
  if (!Need(a, 6, error)) return false;
  for (int i = 0; i < 5; ++i)
    if (!ParseDouble(a[static_cast<std::size_t>(i) + 1], v[i]))
      return error = "bad number " + a[static_cast<std::size_t>(i) + 1], false;
  // At least one step, so even 0 seconds gives a valid press and lift. At 60 frames a second 0.1
  // seconds make 6 steps: down at the start, five moves at 1/6 to 5/6 of the way, then up at the
  // end.
  const long steps = std::max(1L, std::lround(v[4] / app_.frameDt()));
  auto point = [&](double t) {
    return eng::Vec2{static_cast<float>(v[0] + (v[2] - v[0]) * t), static_cast<float>(v[1] + (v[3] - v[1]) * t)};
  };
  SetFinger(app_, kTapFinger, point(0), eng::TouchPhase::Began);
  Frames(1);
  for (long i = 1; i < steps; ++i) {
    SetFinger(app_, kTapFinger, point(static_cast<double>(i) / steps), eng::TouchPhase::Moved);
    Frames(1);
  }
  SetFinger(app_, kTapFinger, point(1), eng::TouchPhase::Ended);
  Frames(1);
  return true;
}

// set KEY int|float|string VALUE, the short form of pref set
bool Driver::SetCommand(const Args& a, std::string& error, bool& expectFailed) {
  if (!Need(a, 4, error)) return false;
  // Swaps the key and kind into the order Pref expects and joins the remaining words: set name
  // string a b stores "a b" even without quotes.
  return Pref({"pref", "set", a[2], a[1], Join(a, 3)}, error, expectFailed);
}

bool Driver::GetCommand(const Args& a, std::string& error, bool&) {
  if (!Need(a, 2, error)) return false;
  error = PrefText(app_.prefs(), a[1]);  // reported as the command's detail
  return true;
}

bool Driver::Dump(const Args&, std::string&, bool&) {
  // Starts a walk at each root and steps no frame, so the listing shows one single state.
  for (eng::GameObject* r : app_.world().roots()) DumpTree(*r, "", app_.ui(), out_);
  return true;
}

// key NAME (pressed and let go) | key down|up|press NAME
bool Driver::KeyCommand(const Args& a, std::string& error, bool&) {
  // The short form sends a press and a release with a frame after each, so the game sees the key
  // held for one frame before it goes up.
  if (a.size() == 2) {
    auto k = ParseKey(a[1]);
    if (!k) return error = "unknown key " + a[1], false;
    app_.input().PressKey(*k);
    Frames(1);
    app_.input().ReleaseKey(*k);
    Frames(1);
    return true;
  }
  if (!Need(a, 3, error)) return false;
  auto k = ParseKey(a[2]);
  if (!k) return error = "unknown key " + a[2], false;
  // Leaves the key pressed through the following commands until a key up releases it.
  if (a[1] == "down") {
    app_.input().PressKey(*k);
  } else if (a[1] == "up") {
    app_.input().ReleaseKey(*k);
  } else if (a[1] == "press") {
    app_.input().PressKey(*k);
    Frames(1);
    app_.input().ReleaseKey(*k);
  } else {
    return error = "key takes down, up or press", false;
  }
  Frames(1);
  return true;
}

bool Driver::Axis(const Args& a, std::string& error, bool&) {
  double x = 0, y = 0;
  if (!Need(a, 3, error) || !ParseDouble(a[1], x) || !ParseDouble(a[2], y))
    return error.empty() ? (error = "bad axis", false) : false;
  // Runs no frame by itself; the next command that lets time pass shows its effect. The axis keeps
  // this value until it is set again, and a steer command leaves it centred.
  app_.input().SetMoveAxis({static_cast<float>(x), static_cast<float>(y)});
  return true;
}

// steer WHO TARGET [timeout SECONDS]
bool Driver::SteerCommand(const Args& a, std::string& error, bool& expectFailed) {
  if (!Need(a, 3, error)) return false;
  double timeout = 10;
  if (a.size() == 5 && a[3] == "timeout" && !ParseDouble(a[4], timeout)) return error = "bad timeout", false;
  if (a.size() != 3 && a.size() != 5) return error = "steer WHO TARGET [timeout SECONDS]", false;
  if (!Steer(a[1], a[2], timeout, error)) {
    // Not arriving in time is a failed expectation about the game; a rider or target that isn't
    // there is a script error.
    expectFailed = error.rfind("timed out", 0) == 0;
    return false;
  }
  return true;
}

bool Driver::CallCommand(const Args& a, std::string& error, bool&) {
  if (!Need(a, 2, error)) return false;
  std::optional<std::string> arg;
  // The remaining words become one argument, so call OP a b passes "a b". With none, the operation
  // gets no argument at all, not an empty one.
  if (a.size() >= 3) arg = Join(a, 2);
  auto r = eng::OpRegistry::Get().Call(app_.world(), a[1], arg);
  if (!r.ok) return error = r.error, false;
  error = OpValueText(r.value);  // reported as the command's detail
  return true;
}

// pref set int|float|string KEY VALUE | pref save
bool Driver::Pref(const Args& a, std::string& error, bool&) {
  if (a.size() == 2 && a[1] == "save") return app_.prefs().Save() ? true : (error = "save failed", false);
  // Five words are needed, so a value with spaces must be quoted here, unlike in `set`.
  if (!Need(a, 5, error) || a[1] != "set") return error.empty() ? (error = "pref set KIND KEY VALUE", false) : false;
  if (a[2] == "int") {
    auto v = eng::ParseOpArg<int>(a[4]);
    if (!v) return error = "bad int", false;
    // The setters do not save by themselves; the next App::Step does so at its end, and pref save
    // does it without a frame.
    app_.prefs().SetInt(a[3], *v);
  } else if (a[2] == "float") {
    double v = 0;
    if (!ParseDouble(a[4], v)) return error = "bad float", false;
    app_.prefs().SetFloat(a[3], static_cast<float>(v));
  } else if (a[2] == "string") {
    app_.prefs().SetString(a[3], a[4]);
  } else {
    return error = "pref kind must be int, float or string", false;
  }
  return true;
}

// clock set "MM/dd/yyyy HH:mm:ss" | clock advance SECONDS
bool Driver::ClockCommand(const Args& a, std::string& error, bool&) {
  // There is a manual clock only when the run was given one, so time-dependent scripts must start
  // with that option.
  eng::ManualClock* clock = app_.manualClock();
  if (!clock) return error = "the clock is the system's; start with --clock to set it", false;
  if (!Need(a, 3, error)) return false;
  if (a[1] == "set") {
    auto t = eng::DateTime::Parse(a[2]);
    if (!t) return error = "expected MM/dd/yyyy HH:mm:ss", false;
    clock->Set(*t);
    return true;
  }
  double seconds = 0;
  if (a[1] == "advance" && ParseDouble(a[2], seconds)) {
    // Rounded to whole seconds, so 1.5 advances by 2.
    clock->Advance(std::llround(seconds));
    return true;
  }
  return error = "clock set TEXT | clock advance SECONDS", false;
}

bool Driver::Load(const Args& a, std::string& error, bool&) {
  double index = 0;
  if (!NumberArg(a, 1, index, "bad index", error)) return false;
  eng::World& w = app_.world();
  // Checked up front, so an index that has no scene is reported as a script error and LoadScene
  // isn't called.
  if (!w.HasScene(static_cast<int>(index))) return error = "no scene " + a[1], false;
  w.LoadScene(static_cast<int>(index));
  // The world ticks once after the request, before the command reports and the next line runs.
  Frames(1);
  return true;
}

bool Driver::Resume(const Args&, std::string&, bool&) {
  app_.world().AppResume();
  return true;
}

bool Driver::Echo(const Args& a, std::string& error, bool&) {
  error = Join(a, 1);  // reported as the command's detail
  return true;
}

bool Driver::Quit(const Args&, std::string&, bool&) {
  // From here on RunLine accepts only expect quit or waitfor quit; another command is counted as a
  // failure.
  app_.world().Quit();
  return true;
}

bool Driver::Ad(const Args& a, std::string& error, bool&) {
  eng::World& w = app_.world();
  if (a.size() == 3 && a[1] == "switch" && (a[2] == "0" || a[2] == "1")) {
    // The configuration's own switch (0 turns every ad moment off), set
    // once the configuration is in place so it is not overwritten.
    for (int i = 0; i < kAdServiceWaitFrames && !w.Get<AdController>(); ++i) Frames(1);
    // Asked again because the loop also ends when the frames run out.
    if (!w.Get<AdController>()) return error = "the ad service did not start", false;
    // Changes the value in this world's configuration only; nothing is written to the preferences
    // here.
    AdConstants::Of(w).adSwitch = a[2] == "1";
    return true;
  }
  return AdCommand(w, a, error);
}

// installed add PACKAGE | installed clear
bool Driver::Installed(const Args& a, std::string& error, bool&) {
  eng::LocalSystem* system = eng::LocalSystemOf(app_.world());
  if (!system) return error = "this back end has its own installed apps", false;
  // Adds to the present list, while clear replaces the list with an empty one, including the
  // packages given in the app's options.
  if (a.size() == 3 && a[1] == "add") return system->AddInstalled(a[2]), true;
  if (a.size() == 2 && a[1] == "clear") return system->SetInstalled({}), true;
  return error = "installed add PACKAGE | installed clear", false;
}
