/*
 * Bridges the game and the browser page: small EM_JS functions ask or tell the page something, and
 * the eng::web functions wrap them in C++ types. CreateContext has to succeed before WebGL can
 * draw, and SyncCanvasSize then keeps the drawing buffer in step with the page's layout. Saving,
 * leaving and the first-frame notice go through optional hooks on Module; when the page has set
 * none, the call does nothing.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>

#include "platform/system/System.h"

// clang-format off
EM_JS(int, hb_page_held, (), {
  if (document.hidden) return 1;
  // Upright on a touch screen: the page shows its "turn your phone" hint.
  return matchMedia("(orientation: portrait) and (pointer: coarse)").matches ? 1 : 0;
});

// The first call installs the listener, so a hiding before it goes unnoticed. The flag waits until
// the tab is visible and is then cleared, so one return gives 1 once.
EM_JS(int, hb_page_came_back, (), {
  if (Module.hbWasHidden === undefined) {
    Module.hbWasHidden = false;
    document.addEventListener("visibilitychange", function() { if (document.hidden) Module.hbWasHidden = true; });
  }
  if (!Module.hbWasHidden || document.hidden) return 0;
  Module.hbWasHidden = false;
  return 1;
});

// Results go out through pointers into the wasm heap. HEAPF64 counts in 8-byte doubles, so byte
// address 64 is index 8. A selector that matches nothing gives a size of 0 by 0.
EM_JS(void, hb_page_css_size, (const char* canvas, double* width, double* height, double* ratio), {
  var c = document.querySelector(UTF8ToString(canvas));
  var r = c ? c.getBoundingClientRect() : {width: 0, height: 0};
  HEAPF64[width >> 3] = r.width;
  HEAPF64[height >> 3] = r.height;
  HEAPF64[ratio >> 3] = window.devicePixelRatio || 1;
});

EM_JS(void, hb_page_persist_soon, (), { if (Module.hbPersist) Module.hbPersist(); });

EM_JS(void, hb_page_open, (const char* url), {
  // Still inside the tap's handling, so popup blockers let it through.
  window.open(UTF8ToString(url), "_blank", "noopener");
});

// The caller owns the returned buffer and must free it; 0 means the name is absent. The size is in
// UTF-8 bytes plus the terminator, so "é" needs 3.
EM_JS(char*, hb_page_query_value, (const char* name), {
  var value = new URLSearchParams(location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

EM_JS(void, hb_page_leave, (), { if (Module.hbLeave) Module.hbLeave(); });

EM_JS(void, hb_page_first_frame, (), { if (Module.hbFirstFrame) Module.hbFirstFrame(); });

EM_JS(int, hb_page_can_vibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

EM_JS(void, hb_page_vibrate, (int ms), { if (typeof navigator.vibrate === "function") navigator.vibrate(ms); });
// clang-format on

namespace eng::web {

bool CreateContext(const char* canvas, std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_TRUE;
  attributes.alpha = EM_FALSE;
  // The frame is read back for screenshots after it is drawn.
  attributes.preserveDrawingBuffer = EM_TRUE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
  if (context <= 0) {
    error = "this browser has no WebGL2";
    return false;
  }
  emscripten_webgl_make_context_current(context);
  return true;
}

CanvasSize SyncCanvasSize(const char* canvas) {
  double width = 0, height = 0, ratio = 1;
  hb_page_css_size(canvas, &width, &height, &ratio);
  // Adding 0.5 before the cast rounds to the nearest pixel: 411.4 CSS pixels at a ratio of 2.625
  // make 1079.925, which becomes 1080 and not 1079.
  const int w = static_cast<int>(width * ratio + 0.5), h = static_cast<int>(height * ratio + 0.5);
  int current[2] = {0, 0};
  emscripten_get_canvas_element_size(canvas, &current[0], &current[1]);
  // Setting a canvas's size clears it, even to the same value, so this happens only on a real
  // change. A canvas without layout (0 wide or high) keeps its old buffer.
  if (w > 0 && h > 0 && (w != current[0] || h != current[1])) emscripten_set_canvas_element_size(canvas, w, h);
  emscripten_get_canvas_element_size(canvas, &current[0], &current[1]);
  return {{static_cast<float>(current[0]), static_cast<float>(current[1])},
          {static_cast<float>(width), static_cast<float>(height)}};
}

bool PageHeld() { return hb_page_held() != 0; }
bool TabCameBack() { return hb_page_came_back() != 0; }
void PersistSoon() { hb_page_persist_soon(); }
void OpenInNewTab(const std::string& url) { hb_page_open(WebPageOfLink(url).c_str()); }
void LeavePage() { hb_page_leave(); }
void FirstFrameDrawn() { hb_page_first_frame(); }

std::string QueryValue(const std::string& name) {
  // The text was allocated with malloc on the JavaScript side, so free has to release it, not
  // delete.
  std::unique_ptr<char, decltype(&std::free)> value(hb_page_query_value(name.c_str()), &std::free);
  return value ? std::string(value.get()) : std::string();
}

bool WebHaptics::supported() const { return hb_page_can_vibrate() != 0; }

void WebHaptics::Pulse(HapticLevel level) {
  const int ms = level == HapticLevel::Light ? 10 : level == HapticLevel::Medium ? 20 : 40;
  hb_page_vibrate(ms);
}

}  // namespace eng::web
