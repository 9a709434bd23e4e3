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
class Transform;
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

  // Draws every program in every state a frame uses once, into one pixel
  // of the back buffer, so the driver builds their shader variants now
  // (behind the loading screen) and not on the first frame of a level or
  // effect that needs one. The next frame clears the pixel.
  void WarmUp(Vec2 pixels);

 private:
  Renderer() = default;
  struct Scene;
  void DrawSky(const Camera& camera, Color background, const RenderSettings* settings, Vec2 pixels);
  void DrawScene(World& world, Vec2 pixels);
  struct DrawItem;
  void DrawMeshes(const std::vector<DrawItem>& items, bool blended);
  void RenderShadows(const Scene& scene, Vec3 focus, Vec2 pixels);
  void UseSceneProgram(const Scene& scene);
  static ParticleView ViewOf(const Scene& scene, const Transform& camera);
  void DrawUi(const UiEvents& ui, Vec2 pixels, float seconds);
  void ScissorTo(const std::optional<Rect>& clip, Vec2 pixels);
  void DrawImage(const Image& image, const Rect& r, float scale, float seconds);
  void DrawIcon(const char* glyph, const Rect& r, Color c, float share, float angle);
  void DrawText(const Text& text, const Rect& r, float scale);
  struct Quad {
    int shape = 0;
    float radius = 0;
    float margin = 0;  // room for a drop shadow around the rect
    int fillMethod = -1, fillOrigin = 0;
    bool counterClockwise = false;
    float fill = 1;
    float shine = -1;
    float angle = 0;  // radians, counter-clockwise about the rect's centre
  };
  void DrawQuad(const Rect& r, Color c, const Quad& q);
  // What the last quad set, so that the next one sets only what differs;
  // none at the start of a program's use (its uniforms are unknown).
  std::optional<Quad> lastQuad_;
  Color lastColor_;

  struct SceneUniforms {
    GLint model, viewProjection, normalMatrix, color, lightDirection, lightColor, ambient, cameraPosition, fog,
        fogColor, fogRange, textured, texture, shadowMap, shadowTexel, lightViewProjection, shadowOffset;
  };
  // The scene's program in one variant, with its uniforms.
  struct ScenePass {
    GlProgram program;
    SceneUniforms u{};
    bool Build(const std::string& fragment, std::string& error);
  };
  struct UiUniforms {
    GLint rect, screen, color, shape, radius, margin, fillMethod, fillOrigin, counterClockwise, fill, shine, angle,
        texture;
  };
  struct SkyUniforms {
    GLint right, up, forward, tanHalf, horizon, zenith, ground;
  };

  GlProgram uiProgram_, skyProgram_;
  ScenePass scenePasses_[2];                       // without and with shadows
  const ScenePass* scenePass_ = &scenePasses_[0];  // the one this frame draws with
  UiUniforms uu_{};
  SkyUniforms ku_{};
  ShadowMap shadowMap_;
  ParticleBatch particles_;
  bool shadows_ = true;
  std::map<Primitive, std::unique_ptr<GpuMesh>> meshes_;
  std::map<Primitive, std::unique_ptr<GpuMesh>> shadowMeshes_;  // coarser, for the shadow map
  GlVertexArray quadVao_;
  GlBuffer quadBuffer_;
  std::unique_ptr<TextCache> text_;
  TextureBank textures_;
};

}  // namespace eng::gl
