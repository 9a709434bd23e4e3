// What the renderer draws: primitive meshes with a colour and an optional
// texture, cameras, and the scene's fog and light. Headless builds keep
// these as plain data; the desktop back end draws them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {

class World;

enum class Primitive { Box, Sphere, Capsule, Cylinder, Cone, Plane };

// A primitive mesh, unit sized (box and plane 1×1, sphere diameter 1,
// capsule and cylinder 1 wide and 2 tall, cone 1 wide and 1 tall), scaled
// by the object's transform.
class MeshRenderer : public Component {
  HB_COMPONENT(MeshRenderer)

 public:
  Primitive primitive = Primitive::Box;
  Color color = Color::White();
  // Texture names per material slot; the renderer makes them procedurally.
  std::array<std::string, 4> textures{};
  std::array<float, 2> blendShapes{};  // 0..100, e.g. a belly or a smile
  bool castShadows = true;
  // When set, drawn in that renderer's colour and texture instead of its
  // own: the parts of a coat wear whatever skin is put on its body.
  Ref<MeshRenderer> sharesLookOf;

  // The renderer whose colour and texture this one is drawn in.
  const MeshRenderer& look() const {
    const MeshRenderer* other = sharesLookOf.get();
    return other && other != this ? *other : *this;
  }

  void SetTexture(int slot, const std::string& name) {
    if (slot >= 0 && slot < static_cast<int>(textures.size())) textures[static_cast<std::size_t>(slot)] = name;
  }
  // A primitive is one surface: of several textured material slots it
  // shows the last one (a coat laid over its base).
  const std::string& shownTexture() const {
    for (auto it = textures.rbegin(); it != textures.rend(); ++it)
      if (!it->empty()) return *it;
    return textures[0];
  }
  void SetBlendShape(int i, float w) {
    if (i >= 0 && i < 2) blendShapes[static_cast<std::size_t>(i)] = w < 0 ? 0 : w > 100 ? 100 : w;
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

class Camera : public Component {
  HB_COMPONENT(Camera)

 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.45f, 0.7f, 0.95f, 1};
  int depth = 0;  // the highest depth among enabled cameras draws last and is "main"
  bool isMain = false;

  float aspect() const;
  // Pixels, origin bottom-left; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 pixel) const;

  // The camera marked main (or the first enabled camera), or null.
  static Camera* main(const World& world);
};

class Light : public Component {
  HB_COMPONENT(Light)

 public:
  Color color = Color::White();
  float intensity = 1;  // directional, shining along the object's forward
};

// The scene's fog and ambient light. One per scene; Get creates it.
class RenderSettings : public Component {
  HB_COMPONENT(RenderSettings)

 public:
  bool fog = false;
  Color fogColor{0.7f, 0.8f, 0.9f, 1};
  float fogStart = 30, fogEnd = 180;
  Color ambientLight{0.45f, 0.45f, 0.5f, 1};

  static RenderSettings& Get(World& world);
};

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a basic colour name ("red", "white"…).
std::optional<Color> ParseHtmlColor(const std::string& text);

}  // namespace eng
