/*
 * Turns browser touch, mouse, key, focus and history events into input events on a queue, which
 * Apply later hands to the game's Input. The callbacks receive the WebInput as their user pointer
 * and forward to its methods, which number the fingers and convert positions. The constructor
 * registers the callbacks and the destructor removes them, so the object must stay at one address
 * in between.
 */
#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <optional>

namespace eng::web {

namespace {
constexpr int kMouseFinger = 0;

// Codes name physical keys, so KeyA is the same place on any keyboard layout. Space is missing
// because KeyChange turns it into two keys.
std::optional<Key> KeyOfCode(const char* code) {
  struct Entry {
    const char* code;
    Key key;
  };
  static constexpr Entry kKeys[] = {
      {"Escape", Key::Back},      {"BrowserBack", Key::Back}, {"ArrowLeft", Key::Left}, {"KeyA", Key::Left},
      {"ArrowRight", Key::Right}, {"KeyD", Key::Right},       {"ArrowUp", Key::Up},     {"KeyW", Key::Up},
      {"ArrowDown", Key::Down},   {"KeyS", Key::Down},
  };
  for (const Entry& e : kKeys)
    if (std::strcmp(code, e.code) == 0) return e.key;
  return std::nullopt;
}

InputEvent::Kind KindOf(int eventType) {
  switch (eventType) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      return InputEvent::Kind::FingerDown;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      return InputEvent::Kind::FingerMove;
    // Touch end, touch cancel and mouse up all land here, so a touch the browser cancels still
    // lifts its finger.
    default:
      return InputEvent::Kind::FingerUp;
  }
}

// The browser stamps events in milliseconds of the page's clock.
double Seconds(double stampMs) { return stampMs / 1000; }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list holds every current touch; only the changed ones belong to this event.
    if (!t.isChanged) continue;
    static_cast<WebInput*>(self)->Touch(type, t.identifier, static_cast<float>(t.targetX),
                                        static_cast<float>(t.targetY), Seconds(e->timestamp));
  }
  return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from touches
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  // Only the main button acts as a finger. Moves pass whatever their button field says, as no
  // button causes them.
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  static_cast<WebInput*>(self)->Mouse(type, static_cast<float>(e->targetX), static_cast<float>(e->targetY),
                                      Seconds(e->timestamp));
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  // Auto-repeat queues nothing, so a held key counts as one press.
  if (e->repeat) return EM_TRUE;
  static_cast<WebInput*>(self)->KeyChange(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
  // Let the browser keep its own shortcuts (reload, developer tools).
  return KeyOfCode(e->code) || std::strcmp(e->code, "Space") == 0;
}
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  // A window without focus may miss the release, so the fingers are lifted now. The time is in
  // milliseconds, like the event stamps, and needs the same conversion.
  static_cast<WebInput*>(self)->LiftAll(Seconds(emscripten_get_now()));
  return EM_FALSE;
}
}  // namespace

// C linkage and KEEPALIVE give the script below a fixed, exported name to call.
extern "C" EMSCRIPTEN_KEEPALIVE void hb_input_history_back(WebInput* input) { input->HistoryBack(); }

// clang-format off
EM_JS(void, hb_history_listen, (void* input), {
  Module.hbHistory = function() {
    // Stay on the page: put our entry back and take the step as a back press.
    history.pushState({hoofbeat: true}, "");
    _hb_input_history_back(input);
  };
  history.pushState({hoofbeat: true}, "");
  window.addEventListener("popstate", Module.hbHistory);
});

// The listener holds a raw pointer to the WebInput, so it must go before that object does.
EM_JS(void, hb_history_forget, (), { window.removeEventListener("popstate", Module.hbHistory); });
// clang-format on

namespace {
// Listens for `self`, or stops listening when it is null.
void SetCallbacks(const char* target, WebInput* self) {
  // Registering a null callback removes the earlier one, so one function serves both set-up and
  // teardown.
  auto touch = self ? OnTouch : nullptr;
  auto mouse = self ? OnMouse : nullptr;
  auto key = self ? OnKey : nullptr;
  emscripten_set_touchstart_callback(target, self, EM_TRUE, touch);
  emscripten_set_touchmove_callback(target, self, EM_TRUE, touch);
  emscripten_set_touchend_callback(target, self, EM_TRUE, touch);
  emscripten_set_touchcancel_callback(target, self, EM_TRUE, touch);
  emscripten_set_mousedown_callback(target, self, EM_TRUE, mouse);
  // Moves and releases count outside the canvas too, as a held finger does.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, key);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, self ? OnBlur : nullptr);
}
}  // namespace

WebInput::WebInput(const char* target) : target_(target) {
  SetCallbacks(target, this);
  hb_history_listen(this);
}

WebInput::~WebInput() {
  hb_history_forget();
  SetCallbacks(target_, nullptr);
}

Vec2 WebInput::ToPixels(float x, float y) const {
  // Scales page units to pixels and flips y to count from the bottom. With a 400x300 page area and
  // 800x600 pixels, (100, 50) becomes (200, 500). A page size of zero falls back to a scale of 1,
  // avoiding a division by zero.
  const float kx = css_.x > 0 ? pixels_.x / css_.x : 1, ky = css_.y > 0 ? pixels_.y / css_.y : 1;
  return {x * kx, pixels_.y - y * ky};
}

void WebInput::Touch(int kind, int id, float x, float y, double time) {
  const InputEvent::Kind k = KindOf(kind);
  if (k == InputEvent::Kind::FingerDown) {
    // Browser touch ids can be reused, so each new touch takes the next number of our own. A
    // repeated start for a known id keeps its number.
    auto [it, fresh] = fingers_.try_emplace(id, nextFinger_);
    if (fresh) ++nextFinger_;
  }
  auto it = fingers_.find(id);
  // Moves and releases of unknown touches are dropped, such as those of a finger still held after
  // LiftAll.
  if (it == fingers_.end()) return;
  queue_.Push(InputEvent::Finger(k, it->second, ToPixels(x, y), time));
  // Erased only after the push, which still reads the finger number from this entry.
  if (k == InputEvent::Kind::FingerUp) fingers_.erase(it);
}

void WebInput::Mouse(int kind, float x, float y, double time) {
  queue_.Push(InputEvent::Finger(KindOf(kind), kMouseFinger, ToPixels(x, y), time));
}

void WebInput::KeyChange(const char* code, bool down) {
  // Space drives two keys, and both get the press and the release, so neither stays held.
  if (std::strcmp(code, "Space") == 0) {
    queue_.Push(InputEvent::KeyChange(Key::Space, down));
    return queue_.Push(InputEvent::KeyChange(Key::Jump, down));
  }
  if (const auto key = KeyOfCode(code)) queue_.Push(InputEvent::KeyChange(*key, down));
}

// A history step has no release of its own, so press and release are queued together; otherwise
// Back would stay down.
void WebInput::HistoryBack() {
  queue_.Push(InputEvent::KeyChange(Key::Back, true));
  queue_.Push(InputEvent::KeyChange(Key::Back, false));
}

void WebInput::LiftAll(double time) {
  // Forgetting the touches means one still on the screen stays silent until it is put down again.
  fingers_.clear();
  queue_.Push(InputEvent::LiftAll(time));
}

void WebInput::Apply(Input& input) { queue_.Apply(input); }

}  // namespace eng::web
