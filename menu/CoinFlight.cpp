/*
 * Creates an icon under the parent, from a template or a live object, then lets Launch place it,
 * start its tween and schedule its removal. Two small helpers read and write a label's number.
 */
#include "menu/CoinFlight.h"

#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace {
// The centre of an object's rect in the parent rect's canvas units, from its
// lower left corner; icons are anchored there.
eng::Vec2 PointIn(eng::GameObject& o, const eng::UIRect& space) {
  // Screen distances are divided by the canvas scale: a centre at x 400 in an area starting at
  // 100, with scale 2, gives 150.
  auto* rect = o.GetComponent<eng::UIRect>();
  if (!rect) return {0, 0};
  const eng::Rect area = space.ScreenRect();
  const eng::Vec2 c = rect->ScreenRect().center();
  const eng::Canvas* canvas = space.canvas();
  const float k = canvas ? canvas->ScaleFactor() : 1.0f;
  return {(c.x - area.min.x) / k, (c.y - area.min.y) / k};
}

eng::GameObject* Launch(const CoinFlight& f, eng::GameObject* icon, eng::GameObject& from, eng::GameObject& to,
                        float life) {
  auto* space = f.parent->GetComponent<eng::UIRect>();
  auto* rect = icon->GetComponent<eng::UIRect>();
  icon->transform().SetLocalScale({f.scale, f.scale, f.scale});
  if (space && rect) {
    // Both anchors go to the lower left corner because PointIn measures from there.
    rect->anchorMin = rect->anchorMax = {0, 0};
    const eng::Vec2 start = PointIn(from, *space), end = PointIn(to, *space);
    rect->anchoredPosition = {start.x + f.offsetOrigin.x, start.y + f.offsetOrigin.y};
    eng::tween::MoveAnchored(*rect, {end.x + f.offsetDestination.x, end.y + f.offsetDestination.y}, f.time,
                             {.ease = f.ease, .ignoreTimeScale = true});
  }
  // Runs even when a rect is missing and no tween started, so the icon never outlives its life.
  icon->world().Destroy(icon, life);
  return icon;
}
}  // namespace

eng::GameObject* CoinFlight::Fly(const eng::Template& icon, eng::GameObject& from, eng::GameObject& to,
                                 float life) const {
  if (!parent) return nullptr;
  return Launch(*this, from.world().Instantiate(icon, &parent->transform()), from, to, life);
}

eng::GameObject* CoinFlight::FlyCopy(eng::GameObject& icon, eng::GameObject& from, eng::GameObject& to,
                                     float life) const {
  if (!parent) return nullptr;
  eng::GameObject* copy = from.world().Instantiate(icon, std::nullopt, std::nullopt, &parent->transform());
  // A copy of an inactive object would otherwise stay hidden.
  copy->SetActive(true);
  return Launch(*this, copy, from, to, life);
}

int LabelNumber(const eng::Text* label) {
  if (!label) return 0;
  int n = 0;
  const std::string& s = label->text;
  // Parsing stops at the first character that is no digit, so "12 gems" gives 12; on failure n
  // keeps its 0.
  std::from_chars(s.data(), s.data() + s.size(), n);
  return n;
}

void ShowNumber(eng::Text* label, int n) {
  if (label) label->text = std::to_string(n);
}
