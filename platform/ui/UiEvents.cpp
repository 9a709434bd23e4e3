#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace eng {

namespace {
constexpr float kDragThresholdPx = 12;

void CollectGraphics(GameObject& o, std::vector<Graphic*>& out) {
  if (!o.activeInHierarchy()) return;
  for (auto* g : o.GetComponents<Graphic>())
    if (g->enabled()) out.push_back(g);
  for (Transform* ch : o.transform().children()) {
    // A nested canvas is drawn in its own turn.
    if (ch->gameObject().GetComponent<Canvas>()) continue;
    CollectGraphics(ch->gameObject(), out);
  }
}

Component* HandlerAbove(GameObject& o) {
  for (Transform* t = &o.transform(); t; t = t->parent()) {
    GameObject& g = t->gameObject();
    if (auto* b = g.GetComponent<Button>(); b && b->enabled()) return b;
    if (auto* s = g.GetComponent<Slider>(); s && s->enabled()) return s;
    if (auto* p = g.GetComponent<PointerArea>(); p && p->enabled()) return p;
    if (auto* s = g.GetComponent<ScrollStrip>(); s && s->enabled()) return s;
  }
  return nullptr;
}

ScrollStrip* StripAbove(Component* c) {
  if (!c) return nullptr;
  for (Transform* t = &c->transform(); t; t = t->parent())
    if (auto* s = t->gameObject().GetComponent<ScrollStrip>(); s && s->enabled()) return s;
  return nullptr;
}
}  // namespace

std::vector<Graphic*> UiEvents::DrawOrder() const {
  std::vector<Canvas*> canvases = world_.FindAllOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Graphic*> out;
  for (Canvas* c : canvases) {
    if (!c->enabled()) continue;
    CollectGraphics(c->gameObject(), out);
  }
  return out;
}

UiHit UiEvents::HitTest(Vec2 px) const {
  auto order = DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    auto* r = g->gameObject().GetComponent<UIRect>();
    if (!r || !r->ScreenRect().Contains(px)) continue;
    return UiHit{g, HandlerAbove(g->gameObject())};
  }
  return {};
}

void UiEvents::Process(const Input& input) {
  for (const Touch& t : input.touches()) {
    if (t.phase == TouchPhase::Began && !finger_) {
      finger_ = t.id;
      Press(t.position);
    } else if (finger_ && t.id == *finger_) {
      if (t.phase == TouchPhase::Moved) Move(t.position);
      if (t.phase == TouchPhase::Ended) {
        Release(t.position);
        finger_.reset();
      }
    }
  }
}

void UiEvents::Press(Vec2 px) {
  pressAt_ = lastAt_ = px;
  dragging_ = false;
  UiHit hit = HitTest(px);
  pressed_ = hit.handler;
  scrolling_ = StripAbove(hit.handler);
  if (auto* b = dynamic_cast<Button*>(hit.handler)) {
    if (b->interactable) b->pressed_ = true;
  } else if (auto* p = dynamic_cast<PointerArea*>(hit.handler)) {
    p->onPointerDown.Invoke(px);
  }
}

void UiEvents::Move(Vec2 px) {
  const Vec2 delta{px.x - lastAt_.x, px.y - lastAt_.y};
  lastAt_ = px;
  Component* c = pressed_.get();
  if (auto* s = dynamic_cast<Slider*>(c); s && s->interactable) {
    auto* r = s->gameObject().GetComponent<UIRect>();
    if (r) {
      const Rect rc = r->ScreenRect();
      const float f = rc.size().x > 0 ? (px.x - rc.min.x) / rc.size().x : 0;
      s->SetValue(s->minValue + std::clamp(f, 0.0f, 1.0f) * (s->maxValue - s->minValue));
    }
    return;
  }
  if (auto* p = dynamic_cast<PointerArea*>(c)) {
    p->onDrag.Invoke(px);
    return;
  }
  const float moved = std::hypot(px.x - pressAt_.x, px.y - pressAt_.y);
  if (!dragging_ && moved > kDragThresholdPx && scrolling_) {
    dragging_ = true;
    if (auto* b = dynamic_cast<Button*>(c)) b->pressed_ = false;
  }
  if (dragging_ && scrolling_) scrolling_->Drag(delta);
}

void UiEvents::Release(Vec2 px) {
  Component* c = pressed_.get();
  pressed_.reset();
  scrolling_.reset();
  if (auto* b = dynamic_cast<Button*>(c)) {
    const bool wasPressed = b->pressed_;
    b->pressed_ = false;
    if (wasPressed && !dragging_ && HitTest(px).handler == b) b->Click();
  } else if (auto* p = dynamic_cast<PointerArea*>(c)) {
    p->onPointerUp.Invoke(px);
  }
  dragging_ = false;
}

}  // namespace eng
