/*
 * Copies the drawn interface and the meshes in front of the camera into plain records, and plays
 * finger, stick and key actions into the input. CaptureScreen takes the draw order once, makes a
 * node per graphic from it and hit-tests each node's centre against that same order. The lookups
 * return pointers into the view's own vectors, so a result must not outlive the view or a change
 * to them.
 */
#include "platform/ui/ScreenView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/ui/UiEvents.h"

namespace eng {

namespace {
std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  // Each ancestor's name goes in front, so Next under Panel under Hud ends as "Hud/Panel/Next".
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

ScreenNode NodeOf(const Graphic& g, const std::vector<Graphic*>& drawOrder) {
  const GameObject& o = g.gameObject();
  ScreenNode n;
  n.name = o.name;
  n.path = PathOf(o);
  if (const auto* r = o.GetComponent<UIRect>()) {
    const Rect rect = r->ScreenRect();
    n.min = rect.min;
    n.max = rect.max;
  }
  if (const auto* t = dynamic_cast<const Text*>(&g)) n.text = t->text;
  if (const auto* i = dynamic_cast<const Image*>(&g); i && i->type == ImageType::Filled) n.fill = i->fillAmount();
  n.angle = o.transform().eulerAngles().z;
  // A control (button, pointer area, slider) a finger on its centre reaches.
  const UiHit hit = UiEvents::HitTest(n.center(), drawOrder);
  const auto* b = o.GetComponent<Button>();
  n.button = b && b->enabled();
  // The handler must sit on this very object, so a label on a child of a button is not pressable
  // itself. A button that is not interactable still catches the finger, hence the extra check.
  n.pressable = hit.handler && &hit.handler->gameObject() == &o && (!n.button || b->interactable);
  return n;
}

void AddMarks(const World& world, int width, int height, std::vector<WorldMark>& out) {
  const Camera* camera = Camera::main(world);
  if (!camera) return;
  for (const MeshRenderer* m : world.FindAllOfType<MeshRenderer>()) {
    if (!m->enabled()) continue;
    const GameObject& o = m->gameObject();
    const Vec3 p = camera->WorldToScreenPoint(o.transform().position());
    // Only the object's own position is tested, so a mesh whose origin is off screen leaves no
    // mark even if part of it shows.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > static_cast<float>(width) || p.y > static_cast<float>(height)) continue;
    out.push_back(WorldMark{o.name, PathOf(o), {p.x, p.y}, p.z});
  }
}
}  // namespace

const ScreenNode* ScreenView::Find(const std::string& name) const {
  // Between equal names the one drawn first, underneath, is found.
  auto it = std::find_if(ui.begin(), ui.end(), [&](const ScreenNode& n) { return n.name == name; });
  return it == ui.end() ? nullptr : &*it;
}

const ScreenNode* ScreenView::Pressable(const std::string& name) const {
  auto it = std::find_if(ui.begin(), ui.end(), [&](const ScreenNode& n) { return n.pressable && n.name == name; });
  return it == ui.end() ? nullptr : &*it;
}

const ScreenNode* ScreenView::FindPath(const std::string& suffix) const {
  auto it = std::find_if(ui.begin(), ui.end(), [&](const ScreenNode& n) {
    // The size test keeps the subtractions from wrapping. The last test demands a whole name:
    // "Panel/Next" has 10 characters, so in the 14 of "Hud/Panel/Next" index 3 must be '/', while
    // "SubPanel/Next" fails.
    return n.path.size() >= suffix.size() &&
           n.path.compare(n.path.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           (n.path.size() == suffix.size() || n.path[n.path.size() - suffix.size() - 1] == '/');
  });
  return it == ui.end() ? nullptr : &*it;
}

const WorldMark* ScreenView::Mark(const std::string& name) const {
  auto it = std::find_if(world.begin(), world.end(), [&](const WorldMark& m) { return m.name == name; });
  return it == world.end() ? nullptr : &*it;
}

const WorldMark* ScreenView::MarkBelow(const std::string& name) const {
  // Slashes on both sides match a whole name in mid-path; the search at position 0 covers a root,
  // which has no slash before it.
  const std::string part = "/" + name + "/";
  auto it = std::find_if(world.begin(), world.end(), [&](const WorldMark& m) {
    return m.path.find(part) != std::string::npos || m.path.rfind(name + "/", 0) == 0;
  });
  return it == world.end() ? nullptr : &*it;
}

ScreenView CaptureScreen(const World& world, const UiEvents& ui, int width, int height) {
  ScreenView view;
  view.width = width;
  view.height = height;
  view.seconds = world.time().timeD();
  const std::vector<Graphic*> order = ui.DrawOrder();
  view.ui.reserve(order.size());
  for (const Graphic* g : order) view.ui.push_back(NodeOf(*g, order));
  AddMarks(world, width, height, view.world);
  return view;
}

void InputSink::Finger(int id, Vec2 at, TouchPhase phase) {
  std::vector<Touch> touches = input_.touches();
  std::erase_if(touches, [id](const Touch& t) { return t.id == id; });
  touches.push_back(Touch{id, at, phase, world_.time().unscaledTimeD()});
  input_.SetTouches(std::move(touches));
  if (phase == TouchPhase::Began) ++inputs_;
}

void InputSink::LiftAll() {
  std::vector<Touch> touches = input_.touches();
  // Positions and stamps stay as last set, so UiEvents sees ordinary releases and a button still
  // under its finger can click.
  for (Touch& t : touches) t.phase = TouchPhase::Ended;
  input_.SetTouches(std::move(touches));
}

bool InputSink::FingerDown(int id) const {
  return std::any_of(input_.touches().begin(), input_.touches().end(),
                     [id](const Touch& t) { return t.id == id && t.phase != TouchPhase::Ended; });
}

void InputSink::Stick(Vec2 axis) {
  // Counts changes, not calls: holding the stick still over many frames adds nothing.
  if (axis.x != stick_.x || axis.y != stick_.y) ++inputs_;
  stick_ = axis;
  input_.SetMoveAxis(axis);
}

void InputSink::KeyDown(Key k) {
  input_.PressKey(k);
  ++inputs_;
}

void InputSink::KeyUp(Key k) { input_.ReleaseKey(k); }

}  // namespace eng
