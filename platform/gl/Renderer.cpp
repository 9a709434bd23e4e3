#include "platform/gl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gl/Matrix.h"
#include "platform/gl/Shaders.h"
#include "platform/gl/SpriteLooks.h"
#include "platform/render/Render.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widgets.h"

namespace eng::gl {

namespace {

constexpr Color kNoCameraBackground{0.08f, 0.08f, 0.1f, 1};
// Scenes without a light of their own still show their shapes: a white
// sun from above, slightly from the front left.
const Vec3 kDefaultLightDirection = Vec3{0.35f, -0.8f, 0.5f}.Normalized();

enum Shape { kRectangle = 0, kRounded = 1, kEllipse = 2, kTexture = 3 };
enum Fill { kNoFill = -1 };

Mat4 WorldMatrix(const Transform& t) {
  const Mat4 local = Mat4::Trs(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

// Buttons tint their own graphic: darker while pressed, grey and faded
// while not interactable.
Color ButtonTint(const Graphic& g, Color c) {
  const auto* b = g.gameObject().GetComponent<Button>();
  if (!b) return c;
  if (!b->interactable) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {Lerp(c.r, grey, 0.7f) * 0.8f, Lerp(c.g, grey, 0.7f) * 0.8f, Lerp(c.b, grey, 0.7f) * 0.8f, c.a * 0.6f};
  }
  if (b->pressed()) return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
  return c;
}

struct DrawItem {
  const MeshRenderer* mesh;
  Mat4 model;
  float distance;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const FontFiles& fonts, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->text_ = TextCache::Open(fonts, error);
  if (!r->text_) return nullptr;
  r->sceneProgram_ = BuildProgram(kSceneVertex, kSceneFragment, error);
  if (!r->sceneProgram_) return error = "scene shader: " + error, nullptr;
  r->uiProgram_ = BuildProgram(kUiVertex, kUiFragment, error);
  if (!r->uiProgram_) return error = "UI shader: " + error, nullptr;

  const GLuint sp = r->sceneProgram_.get();
  auto s = [sp](const char* n) { return glGetUniformLocation(sp, n); };
  r->su_ = {s("uModel"),      s("uViewProjection"), s("uNormalMatrix"),   s("uColor"), s("uLightDirection"),
            s("uLightColor"), s("uAmbient"),        s("uCameraPosition"), s("uFog"),   s("uFogColor"),
            s("uFogRange"),   s("uTextured"),       s("uTexture")};
  const GLuint up = r->uiProgram_.get();
  auto u = [up](const char* n) { return glGetUniformLocation(up, n); };
  r->uu_ = {u("uRect"),       u("uScreen"),     u("uColor"), u("uShape"), u("uRadius"),
            u("uFillMethod"), u("uFillOrigin"), u("uFill"),  u("uShine"), u("uTexture")};

  for (Primitive p :
       {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Cone, Primitive::Plane})
    r->meshes_[p] = std::make_unique<GpuMesh>(BuildPrimitive(p));

  r->quadVao_ = MakeVertexArray();
  r->quadBuffer_ = MakeBuffer();
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glBindVertexArray(r->quadVao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, r->quadBuffer_.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return r;
}

void Renderer::Draw(World& world, const UiEvents& ui, Vec2 pixels) {
  glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
  DrawScene(world, pixels);
  DrawUi(ui, pixels, world.time().unscaledTime());
  text_->EndFrame();
}

void Renderer::DrawScene(World& world, Vec2 pixels) {
  const Camera* cam = Camera::main(world);
  const Color bg = cam ? cam->backgroundColor : kNoCameraBackground;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam || pixels.y <= 0) return;

  const Vec3 eye = cam->transform().position();
  const Mat4 viewProjection =
      Mat4::Projection(cam->fieldOfView, pixels.x / pixels.y, cam->nearClipPlane, cam->farClipPlane) *
      Mat4::View(eye, cam->transform().rotation());

  Vec3 lightDir = kDefaultLightDirection;
  Color lightColor = Color::White();
  for (const Light* l : world.FindAllOfType<Light>()) {
    if (!l->enabled()) continue;
    lightDir = l->transform().forward();
    lightColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
    break;
  }
  const RenderSettings* settings = world.FindOfType<RenderSettings>(true);
  // The defaults of RenderSettings, for scenes that never asked for one.
  const Color ambient = settings ? settings->ambientLight : Color{0.45f, 0.45f, 0.5f, 1};
  const bool fog = settings && settings->fog;

  glUseProgram(sceneProgram_.get());
  glUniformMatrix4fv(su_.viewProjection, 1, GL_FALSE, viewProjection.m.data());
  glUniform3f(su_.lightDirection, lightDir.x, lightDir.y, lightDir.z);
  glUniform3f(su_.lightColor, lightColor.r, lightColor.g, lightColor.b);
  glUniform3f(su_.ambient, ambient.r, ambient.g, ambient.b);
  glUniform3f(su_.cameraPosition, eye.x, eye.y, eye.z);
  glUniform1i(su_.fog, fog ? 1 : 0);
  if (fog) {
    glUniform3f(su_.fogColor, settings->fogColor.r, settings->fogColor.g, settings->fogColor.b);
    glUniform2f(su_.fogRange, settings->fogStart, settings->fogEnd);
  }
  glUniform1i(su_.texture, 0);
  glActiveTexture(GL_TEXTURE0);

  std::vector<DrawItem> opaque, blended;
  for (const MeshRenderer* m : world.FindAllOfType<MeshRenderer>()) {
    const float alpha = m->look().color.a;
    if (!m->enabled() || alpha <= 0) continue;
    DrawItem item{m, WorldMatrix(m->transform()), Distance(m->transform().position(), eye)};
    (alpha < 1 ? blended : opaque).push_back(item);
  }
  // See-through meshes go last, far to near, without writing depth.
  std::sort(blended.begin(), blended.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  // Coplanar faces (layered decals, stacked discs): the one drawn later wins.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // outward-facing triangles are clockwise on screen in a left-handed frame
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glUniform1i(su_.textured, 0);
  // State is set only where it changes from one mesh to the next.
  bool culling = true, wasTextured = false;
  const GpuMesh* bound = nullptr;
  auto drawItem = [&](const DrawItem& it) {
    const MeshRenderer& m = *it.mesh;
    // A plane is a single sheet; show it from both sides.
    const bool cull = m.primitive != Primitive::Plane;
    if (cull && !culling) glEnable(GL_CULL_FACE);
    if (!cull && culling) glDisable(GL_CULL_FACE);
    culling = cull;
    glUniformMatrix4fv(su_.model, 1, GL_FALSE, it.model.m.data());
    glUniformMatrix3fv(su_.normalMatrix, 1, GL_TRUE, it.model.NormalMatrix().data());
    const MeshRenderer& look = m.look();
    glUniform4f(su_.color, look.color.r, look.color.g, look.color.b, look.color.a);
    const std::string& texture = look.shownTexture();
    const bool textured = !texture.empty();
    if (textured != wasTextured) glUniform1i(su_.textured, textured ? 1 : 0);
    wasTextured = textured;
    if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    const GpuMesh& mesh = *meshes_.at(m.primitive);
    if (&mesh != bound) mesh.Bind();
    bound = &mesh;
    mesh.Draw();
  };
  for (const DrawItem& it : opaque) drawItem(it);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& it : blended) drawItem(it);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void Renderer::DrawUi(const UiEvents& ui, Vec2 pixels, float seconds) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_.get());
  glUniform2f(uu_.screen, pixels.x, pixels.y);
  glUniform1i(uu_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quadVao_.get());
  lastQuad_ = {};
  for (const Graphic* g : ui.DrawOrder()) {
    const auto* rect = g->gameObject().GetComponent<UIRect>();
    if (!rect) continue;
    const Rect r = rect->ScreenRect();
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    ScissorTo(ClipRectOf(*g), pixels);
    if (const auto* image = dynamic_cast<const Image*>(g))
      DrawImage(*image, r, scale, seconds);
    else if (const auto* text = dynamic_cast<const Text*>(g))
      DrawText(*text, r, scale);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Both the UI and GL count pixels from the bottom-left corner.
void Renderer::ScissorTo(const std::optional<Rect>& clip, Vec2 pixels) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const float x0 = std::clamp(clip->min.x, 0.0f, pixels.x), y0 = std::clamp(clip->min.y, 0.0f, pixels.y);
  const float x1 = std::clamp(clip->max.x, x0, pixels.x), y1 = std::clamp(clip->max.y, y0, pixels.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::floor(x0)), static_cast<GLint>(std::floor(y0)),
            static_cast<GLsizei>(std::ceil(x1 - x0)), static_cast<GLsizei>(std::ceil(y1 - y0)));
}

void Renderer::DrawImage(const Image& image, const Rect& r, float scale, float seconds) {
  const SpriteLook look = LookForSprite(image.sprite);
  const Color c = ButtonTint(image, ImageColor(look, image.color));
  if (c.a <= 0) return;
  const Shape shape = look.shape == SpriteShape::Ellipse   ? kEllipse
                      : look.shape == SpriteShape::Rounded ? kRounded
                                                           : kRectangle;
  const Vec2 size = r.size();
  const float radius = std::min(12.0f * scale, 0.3f * std::min(std::fabs(size.x), std::fabs(size.y)));
  const bool filled = image.type == ImageType::Filled;
  // Any effect material ("ShineMaterial") draws as a shine sweeping across every 1.5 s.
  const float shine = image.material.empty() ? -1.0f : std::fmod(seconds, 1.5f) / 1.5f;
  DrawQuad(r, c, shape, radius, filled ? static_cast<int>(image.fillMethod) : kNoFill, image.fillOrigin,
           image.fillAmount(), shine);
}

void Renderer::DrawText(const Text& text, const Rect& r, float scale) {
  const Color c = ButtonTint(text, text.color);
  if (c.a <= 0) return;
  // Text grows and shrinks with its objects, as in a panel's pop-in.
  const float grow = std::fabs(text.transform().lossyScale().y);
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale * grow));
  TextAlign align = TextAlign::Center;
  if (text.alignment == TextAnchor::UpperLeft || text.alignment == TextAnchor::MiddleLeft) align = TextAlign::Left;
  if (text.alignment == TextAnchor::MiddleRight) align = TextAlign::Right;
  // Right-to-left text starts at the right edge where others start at the left.
  if (align == TextAlign::Left && HasRightToLeftLetters(text.text)) align = TextAlign::Right;
  const int wrap = std::max(0, static_cast<int>(r.size().x));
  const TextCache::Label* label = text_->Get(text.text, pixelSize, text.bold, wrap, align);
  if (!label) return;

  const float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
  float x = r.min.x + (r.size().x - w) / 2;
  if (align == TextAlign::Left) x = r.min.x;
  if (align == TextAlign::Right) x = r.max.x - w;
  float y = r.min.y + (r.size().y - h) / 2;
  if (text.alignment == TextAnchor::UpperLeft || text.alignment == TextAnchor::UpperCenter) y = r.max.y - h;
  if (text.alignment == TextAnchor::LowerCenter) y = r.min.y;
  // Whole pixels keep the glyphs sharp.
  const Vec2 at{std::floor(x), std::floor(y)};
  glBindTexture(GL_TEXTURE_2D, label->texture.get());
  DrawQuad(Rect{at, {at.x + w, at.y + h}}, c, kTexture, 0, kNoFill, 0, 1);
}

void Renderer::DrawQuad(const Rect& r, Color c, int shape, float radius, int fillMethod, int fillOrigin, float fill,
                        float shine) {
  glUniform4f(uu_.rect, r.min.x, r.min.y, r.size().x, r.size().y);
  QuadLook& last = lastQuad_;
  if (c.r != last.color.r || c.g != last.color.g || c.b != last.color.b || c.a != last.color.a)
    glUniform4f(uu_.color, c.r, c.g, c.b, c.a);
  if (shape != last.shape) glUniform1i(uu_.shape, shape);
  if (radius != last.radius) glUniform1f(uu_.radius, radius);
  if (fillMethod != last.fillMethod) glUniform1i(uu_.fillMethod, fillMethod);
  if (fillOrigin != last.fillOrigin) glUniform1i(uu_.fillOrigin, fillOrigin);
  if (fill != last.fill) glUniform1f(uu_.fill, fill);
  if (shine != last.shine) glUniform1f(uu_.shine, shine);
  last = {shape, fillMethod, fillOrigin, radius, fill, shine, c};
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace eng::gl
