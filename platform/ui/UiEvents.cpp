#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace eng {

namespace {
constexpr float kDragThresholdPx = 12;

// Enabled components of type T on a canvas, depth first: the order in
// which they are drawn, the last on top.
template <class T>
void CollectOnCanvas(GameObject& o, std::vector<T*>& out) {
  if (!o.activeInHierarchy()) return;
  for (auto* c : o.GetComponents<T>())
    if (c->enabled()) out.push_back(c);
  for (Transform* ch : o.transform().children()) {
    // A nested canvas is drawn in its own turn.
    if (ch->gameObject().GetComponent<Canvas>()) continue;
    CollectOnCanvas(ch->gameObject(), out);
  }
}

template <class T>
std::vector<T*> CollectInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases = world.FindAllOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<T*> out;
  for (Canvas* c : canvases) {
    if (!c->enabled()) continue;
    CollectOnCanvas(c->gameObject(), out);
  }
  return out;
}

// A screen already asked to go stays drawn until the frame ends, but it
// no longer answers the back key.
bool Leaving(const Component& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (t->gameObject().IsDestroying()) return true;
  return false;
}

// On one object the order of these tests decides: Button, then Slider, PointerArea and
// ScrollStrip. A disabled component is passed over, but a button that is merely not interactable
// is still returned, so it keeps the tap from handlers further up.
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

std::vector<Graphic*> UiEvents::DrawOrder() const { return CollectInDrawOrder<Graphic>(world_); }

BackAction* UiEvents::TopBackAction() const {
  std::vector<BackAction*> order = CollectInDrawOrder<BackAction>(world_);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!Leaving(**it)) return *it;
  return nullptr;
}

UiHit UiEvents::HitTest(Vec2 px) const { return HitTest(px, DrawOrder()); }

UiHit UiEvents::HitTest(Vec2 px, const std::vector<Graphic*>& order) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    auto* r = g->gameObject().GetComponent<UIRect>();
    if (!r || !r->ScreenRect().Contains(px)) continue;
    // What a strip has scrolled out of view cannot be tapped.
    if (auto clip = ClipRectOf(*g); clip && !clip->Contains(px)) continue;
    return UiHit{g, HandlerAbove(g->gameObject())};
  }
  return {};
}

void UiEvents::Process(Input& input) {
  ProcessFingers(input);
  if (!input.GetKeyDown(Key::Back)) return;
  BackAction* top = TopBackAction();
  if (!top) return;
  input.ConsumeKeyDown(Key::Back);
  top->Press();
}

void UiEvents::ProcessFingers(const Input& input) {
  // A finger the input no longer reports was lifted without a word.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    const auto& touches = input.touches();
    const bool reported =
        std::any_of(touches.begin(), touches.end(), [id = it->first](const Touch& t) { return t.id == id; });
    if (reported) {
      ++it;
      continue;
    }
    LetGo(it->second);
    it = fingers_.erase(it);
  }
  for (const Touch& t : input.touches()) {
    auto it = fingers_.find(t.id);
    if (t.phase == TouchPhase::Began) {
      // A finger put down again without a lift first lets go of what it held.
      if (it != fingers_.end()) LetGo(it->second);
      Press(fingers_[t.id] = Finger{}, t);
      continue;
    }
    if (it == fingers_.end()) continue;  // a finger that went down before we looked
    if (t.phase == TouchPhase::Moved) Move(it->second, t);
    if (t.phase == TouchPhase::Ended) {
      Release(it->second, t);
      fingers_.erase(it);
    }
  }
  // What this frame's presses opened (a pause screen, a dialog) covers
  // controls held by the other fingers at once.
  for (auto& [id, f] : fingers_)
    if (PressLost(f)) LetGo(f);
}

bool UiEvents::PressLost(const Finger& f) const {
  Component* c = f.pressed.get();
  if (!c) return false;
  if (!c->isActiveAndEnabled()) return true;
  const UiHit hit = HitTest(f.pressAt);
  if (!hit.graphic) return false;  // the control moved from under the finger; its release decides
  const auto* pressedRect = c->gameObject().GetComponent<UIRect>();
  const auto* hitRect = hit.graphic->gameObject().GetComponent<UIRect>();
  return pressedRect && hitRect && pressedRect->canvas() != hitRect->canvas();
}

void UiEvents::LetGo(Finger& f) {
  Component* c = f.pressed.get();
  if (auto* b = dynamic_cast<Button*>(c)) {
    b->pressed_ = false;
  } else if (auto* p = dynamic_cast<PointerArea*>(c)) {
    p->onPointerCancel.Invoke();
  }
  f.pressed = {};
  f.scrolling = {};
  f.dragging = false;
}

void UiEvents::Press(Finger& f, const Touch& t) {
  const Vec2 px = t.position;
  f.pressAt = f.lastAt = px;
  f.dragging = false;
  UiHit hit = HitTest(px);
  f.pressed = hit.handler;
  f.scrolling = StripAbove(hit.handler);
  if (auto* b = dynamic_cast<Button*>(hit.handler)) {
    if (b->interactable) b->pressed_ = true;
  } else if (auto* p = dynamic_cast<PointerArea*>(hit.handler)) {
    p->onPointerDown.Invoke(t);
  }
}

void UiEvents::Move(Finger& f, const Touch& t) {
  const Vec2 px = t.position;
  const Vec2 delta{px.x - f.lastAt.x, px.y - f.lastAt.y};
  f.lastAt = px;
  Component* c = f.pressed.get();
  if (auto* s = dynamic_cast<Slider*>(c); s && s->interactable) {
    auto* r = s->gameObject().GetComponent<UIRect>();
    if (r) {
      const Rect rc = r->ScreenRect();
      const float frac = rc.size().x > 0 ? (px.x - rc.min.x) / rc.size().x : 0;
      s->SetValue(s->minValue + std::clamp(frac, 0.0f, 1.0f) * (s->maxValue - s->minValue));
    }
    return;
  }
  if (auto* p = dynamic_cast<PointerArea*>(c)) {
    p->onDrag.Invoke(t);
    return;
  }
  const float moved = std::hypot(px.x - f.pressAt.x, px.y - f.pressAt.y);
  if (!f.dragging && moved > kDragThresholdPx && f.scrolling) {
    f.dragging = true;
    if (auto* b = dynamic_cast<Button*>(c)) b->pressed_ = false;
  }
  if (f.dragging && f.scrolling) f.scrolling->Drag(delta);
}

void UiEvents::Release(Finger& f, const Touch& t) {
  const Vec2 px = t.position;
  Component* c = f.pressed.get();
  if (auto* b = dynamic_cast<Button*>(c)) {
    const bool wasPressed = b->pressed_;
    b->pressed_ = false;
    if (wasPressed && !f.dragging && HitTest(px).handler == b) b->Click();
  } else if (auto* p = dynamic_cast<PointerArea*>(c)) {
    p->onPointerUp.Invoke(t);
  }
}

}  // namespace eng
