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
// What untextured meshes bind (the shader ignores it).
constexpr const char* kPlainTexture = "plain";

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

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1}; }

// The shadowed area follows the player; a scene without one shadows the
// ground some way in front of the camera.
Vec3 ShadowFocus(const World& world, const Camera& cam) {
  if (const GameObject* player = world.FindWithTag("Player"); player && player->activeInHierarchy())
    return player->transform().position();
  return cam.transform().position() + cam.transform().forward() * (ShadowMap::kReach * 0.75f);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const FontFiles& fonts, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->text_ = TextCache::Open(fonts, error);
  if (!r->text_) return nullptr;
  for (int shadowed = 0; shadowed < 2; ++shadowed)
    if (!r->scenePasses_[shadowed].Build(SceneFragment(shadowed != 0), error))
      return error = "scene shader: " + error, nullptr;
  r->uiProgram_ = BuildProgram(kUiVertex, kUiFragment, error);
  if (!r->uiProgram_) return error = "UI shader: " + error, nullptr;
  r->skyProgram_ = BuildProgram(kSkyVertex, kSkyFragment, error);
  if (!r->skyProgram_) return error = "sky shader: " + error, nullptr;
  if (!r->shadowMap_.Create(error)) return error = "shadow map: " + error, nullptr;
  if (!r->particles_.Create(error)) return error = "particle shader: " + error, nullptr;

  const GLuint up = r->uiProgram_.get();
  auto u = [up](const char* n) { return glGetUniformLocation(up, n); };
  r->uu_ = {
      u("uRect"),       u("uScreen"),           u("uColor"), u("uShape"), u("uRadius"), u("uMargin"), u("uFillMethod"),
      u("uFillOrigin"), u("uCounterClockwise"), u("uFill"),  u("uShine"), u("uAngle"),  u("uTexture")};
  const GLuint kp = r->skyProgram_.get();
  auto k = [kp](const char* n) { return glGetUniformLocation(kp, n); };
  r->ku_ = {k("uRight"), k("uUp"), k("uForward"), k("uTanHalf"), k("uHorizon"), k("uZenith"), k("uGround")};

  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder, Primitive::Cone,
                      Primitive::Plane}) {
    r->meshes_[p] = std::make_unique<GpuMesh>(BuildPrimitive(p));
    r->shadowMeshes_[p] = std::make_unique<GpuMesh>(BuildPrimitive(p, kShadowDetail));
  }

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
  particles_.DrawScreen(world, pixels);
  glDisable(GL_BLEND);
  text_->EndFrame();
}

// What one frame's meshes are drawn with.
struct Renderer::DrawItem {
  const MeshRenderer* mesh;
  Mat4 model;
  float distance;
};

struct Renderer::Scene {
  Mat4 viewProjection;
  Vec3 eye;
  Vec3 lightDirection = kDefaultLightDirection;
  Color lightColor = Color::White();
  // The defaults of RenderSettings, for scenes that never asked for one.
  Color ambient{0.45f, 0.45f, 0.5f, 1};
  bool fog = false, shadows = false;
  Color fogColor;
  Vec2 fogRange;
  std::vector<DrawItem> opaque, blended;
};

bool Renderer::ScenePass::Build(const std::string& fragment, std::string& error) {
  program = BuildProgram(kSceneVertex, fragment.c_str(), error);
  if (!program) return false;
  const GLuint sp = program.get();
  auto s = [sp](const char* n) { return glGetUniformLocation(sp, n); };
  u = {s("uModel"),
       s("uViewProjection"),
       s("uNormalMatrix"),
       s("uColor"),
       s("uLightDirection"),
       s("uLightColor"),
       s("uAmbient"),
       s("uCameraPosition"),
       s("uFog"),
       s("uFogColor"),
       s("uFogRange"),
       s("uTextured"),
       s("uTexture"),
       s("uShadowMap"),
       s("uShadowTexel"),
       s("uLightViewProjection"),
       s("uShadowOffset")};
  return true;
}

void Renderer::DrawSky(const Camera& cam, Color bg, const RenderSettings* settings, Vec2 pixels) {
  const Transform& t = cam.transform();
  const Vec3 right = t.right(), up = t.up(), forward = t.forward();
  const float tanY = std::tan(cam.fieldOfView * kDeg2Rad * 0.5f);
  // The camera's colour at the horizon (fogged toward the fog's), a deeper
  // blue overhead and a little darker below.
  Color horizon = bg;
  if (settings && settings->fog) horizon = Mix(bg, settings->fogColor, 0.6f);
  const Color zenith{bg.r * 0.55f, bg.g * 0.72f, std::min(1.0f, bg.b * 1.05f + 0.05f), 1};
  const Color ground{bg.r * 0.85f, bg.g * 0.85f, bg.b * 0.85f, 1};
  // At the far plane, where nothing was drawn.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glUseProgram(skyProgram_.get());
  glUniform3f(ku_.right, right.x, right.y, right.z);
  glUniform3f(ku_.up, up.x, up.y, up.z);
  glUniform3f(ku_.forward, forward.x, forward.y, forward.z);
  glUniform2f(ku_.tanHalf, tanY * pixels.x / pixels.y, tanY);
  glUniform3f(ku_.horizon, horizon.r, horizon.g, horizon.b);
  glUniform3f(ku_.zenith, zenith.r, zenith.g, zenith.b);
  glUniform3f(ku_.ground, ground.r, ground.g, ground.b);
  glBindVertexArray(quadVao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

void Renderer::DrawScene(World& world, Vec2 pixels) {
  const Camera* cam = Camera::main(world);
  const Color bg = cam ? cam->backgroundColor : kNoCameraBackground;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam || pixels.y <= 0) return;
  const RenderSettings* settings = world.FindOfType<RenderSettings>(true);

  Scene scene;
  scene.eye = cam->transform().position();
  scene.viewProjection =
      Mat4::Projection(cam->fieldOfView, pixels.x / pixels.y, cam->nearClipPlane, cam->farClipPlane) *
      Mat4::View(scene.eye, cam->transform().rotation());

  bool sun = false;
  for (const Light* l : world.FindAllOfType<Light>()) {
    if (!l->enabled()) continue;
    scene.lightDirection = l->transform().forward();
    scene.lightColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity};
    sun = true;
    break;
  }
  if (settings) {
    scene.ambient = settings->ambientLight;
    scene.fog = settings->fog;
    scene.fogColor = settings->fogColor;
    scene.fogRange = {settings->fogStart, settings->fogEnd};
  }

  for (const MeshRenderer* m : world.FindAllOfType<MeshRenderer>()) {
    const float alpha = m->look().color.a;
    if (!m->enabled() || alpha <= 0) continue;
    DrawItem item{m, WorldMatrix(m->transform()), Distance(m->transform().position(), scene.eye)};
    (alpha < 1 ? scene.blended : scene.opaque).push_back(item);
  }
  // See-through meshes go last, far to near, without writing depth.
  std::sort(scene.blended.begin(), scene.blended.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  // Only a scene with a light of its own casts shadows.
  scene.shadows = shadows_ && sun;
  if (scene.shadows) RenderShadows(scene, ShadowFocus(world, *cam), pixels);
  UseSceneProgram(scene);
  DrawMeshes(scene.opaque, false);
  // The sky fills only what the opaque meshes left uncovered.
  DrawSky(*cam, bg, settings, pixels);
  glUseProgram(scenePass_->program.get());
  DrawMeshes(scene.blended, true);

  particles_.DrawScene(world, ViewOf(scene, cam->transform()));
  glDisable(GL_BLEND);
}

namespace {

// Whether a caster can reach the shadow map's box: its centre and largest
// extent against the box's reach, with room for a shadow falling in from
// just outside it.
bool NearTheShadow(const Mat4& model, Vec3 focus) {
  const auto axis = [&](int c) { return Vec3{model.m[c * 4], model.m[c * 4 + 1], model.m[c * 4 + 2]}.Length(); };
  const float extent = std::max({axis(0), axis(1), axis(2)});  // the primitives reach 1 from their centre at most
  const Vec3 centre{model.m[12], model.m[13], model.m[14]};
  const float across = Vec3{centre.x - focus.x, 0, centre.z - focus.z}.Length();
  return across - extent < ShadowMap::kReach * 1.5f;
}

}  // namespace

void Renderer::RenderShadows(const Scene& scene, Vec3 focus, Vec2 pixels) {
  std::vector<ShadowCaster> casters;
  for (const DrawItem& it : scene.opaque)
    if (it.mesh->castShadows && NearTheShadow(it.model, focus))
      casters.push_back({shadowMeshes_.at(it.mesh->primitive).get(), &it.model});
  shadowMap_.Render(scene.lightDirection, focus, casters, pixels);
}

void Renderer::UseSceneProgram(const Scene& scene) {
  scenePass_ = &scenePasses_[scene.shadows ? 1 : 0];
  const SceneUniforms& su = scenePass_->u;
  glUseProgram(scenePass_->program.get());
  glUniformMatrix4fv(su.viewProjection, 1, GL_FALSE, scene.viewProjection.m.data());
  const Vec3 l = scene.lightDirection;
  glUniform3f(su.lightDirection, l.x, l.y, l.z);
  glUniform3f(su.lightColor, scene.lightColor.r, scene.lightColor.g, scene.lightColor.b);
  glUniform3f(su.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
  glUniform3f(su.cameraPosition, scene.eye.x, scene.eye.y, scene.eye.z);
  glUniform1i(su.fog, scene.fog ? 1 : 0);
  glUniform3f(su.fogColor, scene.fogColor.r, scene.fogColor.g, scene.fogColor.b);
  glUniform2f(su.fogRange, scene.fogRange.x, scene.fogRange.y);
  glUniform1i(su.texture, 0);
  glUniform1i(su.shadowMap, 1);
  glUniformMatrix4fv(su.lightViewProjection, 1, GL_FALSE, shadowMap_.lightViewProjection().m.data());
  glUniform1f(su.shadowTexel, 1.0f / ShadowMap::kSize);
  glUniform1f(su.shadowOffset, 2 * ShadowMap::TexelMetres());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  glActiveTexture(GL_TEXTURE0);
}

ParticleView Renderer::ViewOf(const Scene& scene, const Transform& camera) {
  return {scene.viewProjection, scene.eye, camera.right(), camera.up(), scene.fog, scene.fogColor, scene.fogRange};
}

void Renderer::WarmUp(Vec2 pixels) {
  // One pixel in the corner, which the next frame clears again.
  glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  // A mesh of every kind a frame draws: solid, see-through, textured, a sheet.
  MeshRenderer solid, clear, textured, sheet;
  clear.color.a = 0.5f;
  textured.SetTexture(0, "warm-up");
  sheet.primitive = Primitive::Plane;
  Scene scene;
  scene.viewProjection = Mat4::Orthographic(1, 1, -10, 10);
  scene.shadows = true;
  // Big enough to cover the pixel, so each draw reaches the fragment stage.
  const Mat4 cover = Mat4::Trs({}, Quat::Identity(), {4, 4, 4});
  for (const MeshRenderer* m : {&solid, &textured, &sheet}) scene.opaque.push_back({m, cover, 0});
  for (const MeshRenderer* m : {&clear, &textured}) scene.blended.push_back({m, cover, 0});
  glUseProgram(skyProgram_.get());
  glBindVertexArray(quadVao_.get());
  glDrawArrays(GL_TRIANGLES, 0, 6);
  RenderShadows(scene, {}, pixels);
  glEnable(GL_SCISSOR_TEST);
  for (bool shadowed : {false, true}) {
    scene.shadows = shadowed;
    UseSceneProgram(scene);
    DrawMeshes(scene.opaque, false);
    DrawMeshes(scene.blended, true);
  }
  particles_.WarmUp(ParticleView{scene.viewProjection, {}, {1, 0, 0}, {0, 1, 0}, false, {}, {}}, pixels);
  // Every shape of the interface, and its pictures and text.
  glUseProgram(uiProgram_.get());
  lastQuad_.reset();
  glUniform2f(uu_.screen, pixels.x, pixels.y);
  glUniform1i(uu_.texture, 0);
  glBindVertexArray(quadVao_.get());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const Rect r{{0, 0}, {1, 1}};
  for (int shape : {kRectangle, kRounded, kEllipse}) DrawQuad(r, Color::White(), Quad{.shape = shape, .margin = 1});
  if (const TextCache::Label* label = text_->Get("Aa", 12, false, 0, TextAlign::Left)) {
    glBindTexture(GL_TEXTURE_2D, label->texture.get());
    DrawQuad(r, Color::White(), Quad{.shape = kTexture});
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void Renderer::DrawMeshes(const std::vector<DrawItem>& items, bool blended) {
  glEnable(GL_DEPTH_TEST);
  // Coplanar faces (layered decals, stacked discs): the one drawn later wins.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // outward-facing triangles are clockwise on screen in a left-handed frame
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
  }
  const SceneUniforms& su = scenePass_->u;
  glEnable(GL_CULL_FACE);
  glUniform1i(su.textured, 0);
  // State is set only where it changes from one mesh to the next: on the
  // web each GL call crosses into JavaScript and WebGL's checks.
  bool culling = true, wasTextured = false;
  const GpuMesh* bound = nullptr;
  auto drawItem = [&](const DrawItem& it) {
    const MeshRenderer& m = *it.mesh;
    // A plane is a single sheet; show it from both sides.
    const bool cull = m.primitive != Primitive::Plane;
    if (cull && !culling) glEnable(GL_CULL_FACE);
    if (!cull && culling) glDisable(GL_CULL_FACE);
    culling = cull;
    glUniformMatrix4fv(su.model, 1, GL_FALSE, it.model.m.data());
    glUniformMatrix3fv(su.normalMatrix, 1, GL_TRUE, it.model.NormalMatrix().data());
    const MeshRenderer& look = m.look();
    glUniform4f(su.color, look.color.r, look.color.g, look.color.b, look.color.a);
    const std::string& texture = look.shownTexture();
    const bool textured = !texture.empty();
    if (textured != wasTextured) glUniform1i(su.textured, textured ? 1 : 0);
    wasTextured = textured;
    // Untextured meshes bind a colour texture all the same: WebGL refuses a
    // draw whose colour sampler meets another kind of texture, and the
    // shader then always meets one kind, so the driver builds one variant.
    glBindTexture(GL_TEXTURE_2D, textures_.Get(textured ? texture : kPlainTexture));
    const GpuMesh& mesh = *meshes_.at(m.primitive);
    if (&mesh != bound) mesh.Bind();
    bound = &mesh;
    mesh.Draw();
  };
  for (const DrawItem& it : items) drawItem(it);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

void Renderer::DrawUi(const UiEvents& ui, Vec2 pixels, float seconds) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_.get());
  lastQuad_.reset();
  glUniform2f(uu_.screen, pixels.x, pixels.y);
  glUniform1i(uu_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quadVao_.get());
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
  SpriteLook look = LookForSprite(image.sprite);
  // A button with no sprite of its own still looks like one: rounded and shaded.
  if (image.sprite.empty() && image.gameObject().GetComponent<Button>()) look.shape = SpriteShape::Rounded;
  const Color c = ButtonTint(image, ImageColor(look, image.color));
  if (c.a <= 0) return;
  const bool filled = image.type == ImageType::Filled;
  Quad q;
  q.shape = look.shape == SpriteShape::Ellipse ? kEllipse : look.shape == SpriteShape::Rounded ? kRounded : kRectangle;
  const Vec2 size = r.size();
  q.radius = std::min(12.0f * scale, 0.3f * std::min(std::fabs(size.x), std::fabs(size.y)));
  // Opaque panels and round buttons stand off the screen on a soft shadow.
  if (q.shape != kRectangle && !filled && c.a > 0.99f) q.margin = std::max(2.0f, 5.0f * scale);
  if (filled) {
    q.fillMethod = static_cast<int>(image.fillMethod);
    q.fillOrigin = image.fillOrigin;
    q.counterClockwise = !image.fillClockwise;
    q.fill = image.fillAmount();
  }
  // Any effect material ("ShineMaterial") draws as a shine sweeping across every 1.5 s.
  if (!image.material.empty()) q.shine = std::fmod(seconds, 1.5f) / 1.5f;
  // Turned as its object is (a positive z turn is counter-clockwise).
  q.angle = image.transform().rotation().EulerAngles().z * kDeg2Rad;
  if (!look.glyph) return DrawQuad(r, c, q);
  // A picture: on a badge, white over the image's colour; alone, in the colour.
  if (!look.badge) return DrawIcon(look.glyph, r, c, look.glyphScale, q.angle);
  DrawQuad(r, c, q);
  // White on a dark badge, dark on a light one.
  const bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.75f;
  DrawIcon(look.glyph, r, light ? Color{0.22f, 0.16f, 0.4f, c.a} : Color{1, 1, 1, c.a}, look.glyphScale, q.angle);
}

void Renderer::DrawIcon(const char* glyph, const Rect& r, Color c, float share, float angle) {
  const float side = std::min(std::fabs(r.size().x), std::fabs(r.size().y)) * share;
  const TextCache::Label* label = text_->Icon(glyph, static_cast<int>(std::lround(side)));
  if (!label) return;
  const float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
  const Vec2 centre = (r.min + r.max) * 0.5f;
  const Vec2 at{std::floor(centre.x - w / 2), std::floor(centre.y - h / 2)};
  glBindTexture(GL_TEXTURE_2D, label->texture.get());
  Quad q;
  q.shape = kTexture;
  q.angle = angle;
  // A darker copy just below lifts the picture off what is under it.
  DrawQuad(Rect{{at.x, at.y - 2}, {at.x + w, at.y - 2 + h}}, {c.r * 0.35f, c.g * 0.35f, c.b * 0.35f, c.a * 0.45f}, q);
  DrawQuad(Rect{at, {at.x + w, at.y + h}}, c, q);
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
  Quad q;
  q.shape = kTexture;
  DrawQuad(Rect{at, {at.x + w, at.y + h}}, c, q);
}

void Renderer::DrawQuad(const Rect& r, Color c, const Quad& q) {
  glUniform4f(uu_.rect, r.min.x, r.min.y, r.size().x, r.size().y);
  // Only what differs from the quad before: most quads in a row share
  // their shape, fill and shine.
  const bool fresh = !lastQuad_;
  const Quad& last = fresh ? q : *lastQuad_;
  if (fresh || c.r != lastColor_.r || c.g != lastColor_.g || c.b != lastColor_.b || c.a != lastColor_.a)
    glUniform4f(uu_.color, c.r, c.g, c.b, c.a);
  if (fresh || q.shape != last.shape) glUniform1i(uu_.shape, q.shape);
  if (fresh || q.radius != last.radius) glUniform1f(uu_.radius, q.radius);
  if (fresh || q.margin != last.margin) glUniform1f(uu_.margin, q.margin);
  if (fresh || q.fillMethod != last.fillMethod) glUniform1i(uu_.fillMethod, q.fillMethod);
  if (fresh || q.fillOrigin != last.fillOrigin) glUniform1i(uu_.fillOrigin, q.fillOrigin);
  if (fresh || q.counterClockwise != last.counterClockwise)
    glUniform1i(uu_.counterClockwise, q.counterClockwise ? 1 : 0);
  if (fresh || q.fill != last.fill) glUniform1f(uu_.fill, q.fill);
  if (fresh || q.shine != last.shine) glUniform1f(uu_.shine, q.shine);
  if (fresh || q.angle != last.angle) glUniform1f(uu_.angle, q.angle);
  lastQuad_ = q;
  lastColor_ = c;
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace eng::gl
