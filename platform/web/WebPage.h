// The page around the game: its canvas and WebGL2 context, whether it can
// be seen, the saved game's browser storage, links, vibration and the
// page's own options.
//
// - The canvas fills the window; its drawing buffer follows its size on
//   the page times the device's pixel ratio.
// - A hidden tab, or a phone held upright (the page shows "turn your
//   phone"), holds the game; coming back to a hidden tab is the app's
//   resume.
// - The data folder lives in IndexedDB (the page mounts it before the game
//   starts). A write of the store reaches IndexedDB in one transaction a
//   moment later, and at once when the page is hidden or closed, so a
//   reload or a closed tab finds the last complete store.
#pragma once

#include <string>

#include "platform/engine/Devices.h"
#include "platform/engine/Math.h"

namespace eng::web {

// Makes the WebGL2 context on `canvas` (a CSS selector) current; false
// with the reason when the browser has none.
bool CreateContext(const char* canvas, std::string& error);

// The canvas's drawing buffer in device pixels, resized to its page size
// first when that changed, and its page size in CSS pixels.
struct CanvasSize {
  Vec2 pixels, css;
};
CanvasSize SyncCanvasSize(const char* canvas);

// Whether the game should hold: the tab is hidden or the phone is upright.
bool PageHeld();
// Whether the tab was hidden since the last call (it came back).
bool TabCameBack();

// Writes the data folder to IndexedDB soon (several calls, one write).
void PersistSoon();

// Opens https and store links in a new tab; the store's own "market://"
// link becomes its https page.
void OpenInNewTab(const std::string& url);

// The query string's value for `name` ("" when absent).
std::string QueryValue(const std::string& name);

// The page is done with the game (it quit): leave the page's history entry.
void LeavePage();

// The first frame is on screen: the page takes its loading note away.
void FirstFrameDrawn();

class WebHaptics : public HapticsDevice {
 public:
  bool supported() const override;
  void Pulse(HapticLevel level) override;
};

}  // namespace eng::web
