// Draws a frame: every active mesh as seen by the main camera, lit by the
// scene's light and fog, then the UI in the event system's draw order.
#pragma once

#include <optional>

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/gl/Gl.h"
#include "platform/gl/Meshes.h"
#include "platform/gl/TextCache.h"
#include "platform/gl/Textures.h"

namespace eng {
class World;
class UiEvents;
class Image;
class Text;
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

 private:
  Renderer() = default;
  void DrawScene(World& world, Vec2 pixels);
  void DrawUi(const UiEvents& ui, Vec2 pixels, float seconds);
  void ScissorTo(const std::optional<Rect>& clip, Vec2 pixels);
  void DrawImage(const Image& image, const Rect& r, float scale, float seconds);
  void DrawText(const Text& text, const Rect& r, float scale);
  void DrawQuad(const Rect& r, Color c, int shape, float radius, int fillMethod, int fillOrigin, float fill,
                float shine = -1);

  struct SceneUniforms {
    GLint model, viewProjection, normalMatrix, color, lightDirection, lightColor, ambient, cameraPosition, fog,
        fogColor, fogRange, textured, texture;
  };
  struct UiUniforms {
    GLint rect, screen, color, shape, radius, fillMethod, fillOrigin, fill, shine, texture;
  };
  // What the last quad set, so that the next one sets only what differs:
  // most quads in a row share their shape, fill and shine, and on the web
  // each GL call crosses into JavaScript and WebGL's checks.
  struct QuadLook {
    int shape = -2, fillMethod = -2, fillOrigin = -1;
    float radius = -1, fill = -1, shine = -2;
    Color color{-1, -1, -1, -1};
  };

  GlProgram sceneProgram_, uiProgram_;
  SceneUniforms su_{};
  UiUniforms uu_{};
  QuadLook lastQuad_;
  std::map<Primitive, std::unique_ptr<GpuMesh>> meshes_;
  GlVertexArray quadVao_;
  GlBuffer quadBuffer_;
  std::unique_ptr<TextCache> text_;
  TextureBank textures_;
};

}  // namespace eng::gl
