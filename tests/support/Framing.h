// What a player sees of a level's subject (a ball, a target, an animal,
// the player's own unicorn, a guide arrow): where the main camera puts it
// on the screen, and how much of it the screen's edges, the interface's
// panels and the unicorn standing in front of it leave in sight.
//
//   framing::Sight s = framing::Look(world, *sheep, options);
//   EXPECT_GE(s.shown, framing::kShown) << s.Describe();
//
// A world subject is measured by the screen boxes of its meshes, one per
// part, so a unicorn's legs do not count the sky between them. The share
// is taken over points spread across those boxes.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace framing {

// The least share of a subject a player must see for it to count as
// framed: a sliver at an edge is forgiven, a covered half is not.
inline constexpr float kShown = 0.95f;

// A banner ad may stand at the bottom of the screen during a level (the
// simulated networks show one 740 by 60 canvas units, centred). Nothing
// the player needs may sit there.
inline eng::Rect BannerStrip(const eng::Screen& screen) {
  const float k = static_cast<float>(screen.height) / 720.0f;
  const float w = static_cast<float>(screen.width);
  return {{w / 2 - 370 * k, 0}, {w / 2 + 370 * k, 60 * k}};
}

// The screen box of one mesh part and its distance from the camera.
struct PartBox {
  eng::Rect rect;
  float depth = 0;
};

// The unit primitive's half extents (see MeshRenderer).
inline eng::Vec3 HalfExtents(eng::Primitive p) {
  switch (p) {
    case eng::Primitive::Capsule:
    case eng::Primitive::Cylinder:
      return {0.5f, 1, 0.5f};
    case eng::Primitive::Plane:
      return {0.5f, 0, 0.5f};
    case eng::Primitive::Box:
    case eng::Primitive::Sphere:
    case eng::Primitive::Cone:
      break;
  }
  return {0.5f, 0.5f, 0.5f};
}

// The screen boxes of every shown mesh at or below `o`, in front of the
// camera.
inline std::vector<PartBox> Parts(const eng::Camera& cam, eng::GameObject& o) {
  std::vector<PartBox> out;
  if (!o.activeInHierarchy()) return out;
  for (const eng::MeshRenderer* mesh : o.GetComponentsInChildren<eng::MeshRenderer>()) {
    if (!mesh->enabled() || mesh->color.a <= 0.05f) continue;
    const eng::Vec3 e = HalfExtents(mesh->primitive);
    const eng::Transform& t = mesh->transform();
    eng::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    float depth = 1e9f;
    bool ahead = true;
    for (int c = 0; c < 8; ++c) {
      const eng::Vec3 local{c & 1 ? e.x : -e.x, c & 2 ? e.y : -e.y, c & 4 ? e.z : -e.z};
      const eng::Vec3 s = cam.WorldToScreenPoint(t.TransformPoint(local));
      ahead = ahead && s.z > cam.nearClipPlane;
      r.min = {std::min(r.min.x, s.x), std::min(r.min.y, s.y)};
      r.max = {std::max(r.max.x, s.x), std::max(r.max.y, s.y)};
      depth = std::min(depth, s.z);
    }
    if (ahead) out.push_back({r, depth});
  }
  return out;
}

// A graphic of the interface that hides what is under it.
struct Panel {
  const eng::GameObject* object = nullptr;
  eng::Rect rect;
  int order = 0;  // its canvas's sorting order: higher is drawn over lower
};

inline bool Below(const eng::GameObject& o, const eng::GameObject* root) {
  for (const eng::Transform* t = &o.transform(); t && root; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}

// Every shown image and label on the screen, except those at or below the
// objects in `clear` (the subject's own marker, a tap spot meant to lie
// over it).
inline std::vector<Panel> Panels(eng::World& w, const std::vector<const eng::GameObject*>& clear = {}) {
  std::vector<Panel> out;
  auto skip = [&](const eng::GameObject& o) {
    return std::any_of(clear.begin(), clear.end(), [&](const eng::GameObject* c) { return Below(o, c); });
  };
  auto add = [&](const eng::Component& g, float alpha) {
    const auto* rect = g.gameObject().GetComponent<eng::UIRect>();
    if (!g.enabled() || alpha <= 0.05f || !rect || !rect->canvas() || skip(g.gameObject())) return;
    out.push_back({&g.gameObject(), rect->ScreenRect(), rect->canvas()->sortingOrder});
  };
  for (const eng::Image* i : w.FindAllOfType<eng::Image>()) add(*i, i->color.a);
  for (const eng::Text* t : w.FindAllOfType<eng::Text>())
    if (!t->text.empty()) add(*t, t->color.a);
  return out;
}

struct Sight {
  float shown = 0;  // share in the view, clear of panels and occluders
  float outside = 0, underPanels = 0, behind = 0;
  std::string coveredBy;  // the panel or occluder that hides the most
  bool found = false;     // the subject had something to see
  eng::Rect box;          // where it lies on the screen, in pixels

  std::string Describe() const {
    std::ostringstream s;
    if (!found) return "nothing of it in front of the camera";
    s << "shown " << shown << " at x " << box.min.x << ".." << box.max.x << ", y " << box.min.y << ".." << box.max.y
      << " (outside the screen " << outside << ", under panels " << underPanels << ", behind a nearer body " << behind
      << (coveredBy.empty() ? "" : ", mostly under " + coveredBy) << ")";
    return s.str();
  }
};

struct LookOptions {
  std::vector<eng::GameObject*> occluders;    // bodies that may stand between the camera and the subject
  std::vector<const eng::GameObject*> clear;  // interface pieces allowed over it
  bool banner = true;                         // count the banner ad's strip as a panel
  // Only panels drawn over this canvas order hide the subject (one of the
  // interface's own pieces lies over whatever is drawn before it).
  int drawnOver = std::numeric_limits<int>::min();
};

// How much of the boxes `parts` a player sees.
inline Sight SeeParts(eng::World& w, const std::vector<PartBox>& parts, const LookOptions& opt) {
  Sight sight;
  const eng::Camera* cam = eng::Camera::main(w);
  const eng::Screen* screen = w.services().screen;
  if (!cam || !screen || parts.empty()) return sight;
  sight.found = true;
  sight.box = parts.front().rect;
  for (const PartBox& part : parts)
    sight.box = {{std::min(sight.box.min.x, part.rect.min.x), std::min(sight.box.min.y, part.rect.min.y)},
                 {std::max(sight.box.max.x, part.rect.max.x), std::max(sight.box.max.y, part.rect.max.y)}};
  std::vector<Panel> panels = Panels(w, opt.clear);
  panels.erase(std::remove_if(panels.begin(), panels.end(), [&](const Panel& p) { return p.order <= opt.drawnOver; }),
               panels.end());
  if (opt.banner) panels.push_back({nullptr, BannerStrip(*screen), std::numeric_limits<int>::max()});
  std::vector<std::pair<std::string, PartBox>> blockers;
  for (eng::GameObject* o : opt.occluders)
    if (o)
      for (const PartBox& b : Parts(*cam, *o)) blockers.push_back({o->name, b});

  const float sw = static_cast<float>(screen->width), sh = static_cast<float>(screen->height);
  constexpr int kSteps = 12;
  int total = 0, outside = 0, under = 0, behind = 0, seen = 0;
  std::vector<std::pair<std::string, int>> culprits;
  auto blame = [&](const std::string& name) {
    auto it = std::find_if(culprits.begin(), culprits.end(), [&](auto& c) { return c.first == name; });
    if (it == culprits.end())
      culprits.push_back({name, 1});
    else
      ++it->second;
  };
  for (const PartBox& part : parts)
    for (int i = 0; i < kSteps; ++i)
      for (int j = 0; j < kSteps; ++j) {
        const eng::Vec2 p{part.rect.min.x + (static_cast<float>(i) + 0.5f) / kSteps * part.rect.size().x,
                          part.rect.min.y + (static_cast<float>(j) + 0.5f) / kSteps * part.rect.size().y};
        ++total;
        if (p.x < 0 || p.y < 0 || p.x > sw || p.y > sh) {
          ++outside;
          continue;
        }
        auto panel = std::find_if(panels.begin(), panels.end(), [&](const Panel& q) { return q.rect.Contains(p); });
        if (panel != panels.end()) {
          ++under;
          blame(panel->object ? panel->object->name : "the banner ad");
          continue;
        }
        auto body = std::find_if(blockers.begin(), blockers.end(),
                                 [&](auto& b) { return b.second.depth < part.depth && b.second.rect.Contains(p); });
        if (body != blockers.end()) {
          ++behind;
          blame(body->first);
          continue;
        }
        ++seen;
      }
  const float n = static_cast<float>(total);
  sight.shown = static_cast<float>(seen) / n;
  sight.outside = static_cast<float>(outside) / n;
  sight.underPanels = static_cast<float>(under) / n;
  sight.behind = static_cast<float>(behind) / n;
  auto worst = std::max_element(culprits.begin(), culprits.end(), [](auto& a, auto& b) { return a.second < b.second; });
  if (worst != culprits.end()) sight.coveredBy = worst->first;
  return sight;
}

// A subject of the 3D scene.
inline Sight Look(eng::World& w, eng::GameObject& subject, const LookOptions& opt = {}) {
  const eng::Camera* cam = eng::Camera::main(w);
  if (!cam) return {};
  LookOptions own = opt;
  own.clear.push_back(&subject);
  return SeeParts(w, Parts(*cam, subject), own);
}

// A piece of the interface (a guide arrow with its distance): the screen
// rects of its shown graphics. Only what is drawn over it can cover it.
inline Sight LookAtMarker(eng::World& w, const eng::GameObject& marker, const LookOptions& opt = {}) {
  std::vector<PartBox> parts;
  LookOptions own = opt;
  if (marker.activeInHierarchy())
    for (const Panel& p : Panels(w))
      if (Below(*p.object, &marker)) {
        parts.push_back({p.rect, 0});
        own.drawnOver = p.order;
      }
  own.clear.push_back(&marker);
  return SeeParts(w, parts, own);
}

}  // namespace framing
