// Draws a frame: every active mesh as seen by the main camera, lit by the
// scene's light and fog, then the UI in the event system's draw order.
#pragma once

#include <optional>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Matrix.h"
#include "platform/gl/Meshes.h"
#include "platform/gl/ParticleBatch.h"
#include "platform/gl/ShadowMap.h"
#include "platform/gl/TextCache.h"
#include "platform/gl/Textures.h"

namespace eng {
class World;
class UiEvents;
class Image;
class Text;
class Camera;
class RenderSettings;
struct Rect;
}  // namespace eng

namespace eng::gl {

class Renderer {
 public:
  // Needs a current GL context. Null with `error` when a shader does not
  // build or a font is missing.
  static std::unique_ptr<Renderer> Create(const FontFiles& fonts, std::string& error);

  // Draws into the default framebuffer of `pixels` size.
  void Draw(World& world, const UiEvents& ui, Vec2 pixels);

  // Used by the text coverage checks.
  TextCache& text() { return *text_; }

  // Whether the scene's light casts a shadow map (on by default).
  void SetShadows(bool on) { shadows_ = on; }

  // Makes the driver build every shader variant and texture `world` can
  // show, active or not, by drawing each of them once off screen: a level
  // shown behind the loading screen then never stalls its first frames.
  void WarmUp(const World& world);

 private:
  Renderer() = default;
  struct Scene;
  void DrawSky(const Camera& camera, Color background, const RenderSettings* settings, Vec2 pixels);
  void DrawScene(World& world, Vec2 pixels);
  void DrawMeshes(const Scene& scene);
  void DrawUi(const UiEvents& ui, Vec2 pixels, float seconds);
  void ScissorTo(const std::optional<Rect>& clip, Vec2 pixels);
  void DrawImage(const Image& image, const Rect& r, float scale, float seconds);
  void DrawIcon(const char* glyph, const Rect& r, Color c, float share);
  void DrawText(const Text& text, const Rect& r, float scale);
  struct Quad {
    int shape = 0;
    float radius = 0;
    float margin = 0;  // room for a drop shadow around the rect
    int fillMethod = -1, fillOrigin = 0;
    bool counterClockwise = false;
    float fill = 1;
    float shine = -1;
  };
  void DrawQuad(const Rect& r, Color c, const Quad& q);

  struct SceneUniforms {
    GLint model, viewProjection, normalMatrix, color, lightDirection, lightColor, ambient, cameraPosition, fog,
        fogColor, fogRange, textured, texture, shadows, shadowMap, shadowTexel, lightViewProjection, shadowOffset;
  };
  struct UiUniforms {
    GLint rect, screen, color, shape, radius, margin, fillMethod, fillOrigin, counterClockwise, fill, shine, texture;
  };
  struct SkyUniforms {
    GLint right, up, forward, tanHalf, horizon, zenith, ground;
  };

  GlProgram sceneProgram_, uiProgram_, skyProgram_;
  SceneUniforms su_{};
  UiUniforms uu_{};
  SkyUniforms ku_{};
  ShadowMap shadowMap_;
  ParticleBatch particles_;
  bool shadows_ = true;
  std::map<Primitive, std::unique_ptr<GpuMesh>> meshes_;
  GlVertexArray quadVao_;
  GlBuffer quadBuffer_;
  std::unique_ptr<TextCache> text_;
  TextureBank textures_;
};

}  // namespace eng::gl
