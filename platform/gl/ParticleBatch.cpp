/*
 * Gathers a world's live particles into per-instance records and draws them as instanced quads, in
 * the scene or over the interface. DrawScene and DrawScreen each take the systems the other leaves
 * out, sort them into an alpha and an additive list, and hand over to a Submit method. That method
 * joins the lists, sets the uniforms, uploads once and issues up to two draws. The lists, the
 * program and the instance buffer are shared by both passes, so each pass refills the lists and
 * sets the uniforms that tell them apart. Create must succeed before anything is drawn.
 */
#include "platform/gl/ParticleBatch.h"

#include <algorithm>
#include <cstddef>

#include "platform/anim/Particles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gl/Shaders.h"
#include "platform/ui/Widgets.h"

namespace eng::gl {

namespace {

using Instance = ParticleBatch::Instance;

// Scale applies to the size alone; the caller passes a position that is already scaled. The values
// follow the field order of Instance, which DrawRange relies on for its attribute offsets.
Instance InstanceOf(const Particles& fx, const Particle& p, Vec3 at, float scale) {
  const Color c = fx.ColorOf(p);
  return {at.x,    at.y,
          at.z,    fx.SizeOf(p) * scale,
          c.r,     c.g,
          c.b,     c.a,
          p.angle, fx.shape == ParticleShape::Flake ? 1.0f : 0.0f};
}

// A system in local space follows its object (scene effects) or its rect
// (UI effects); one in world space is already where it is drawn.
bool OnCanvas(const Particles& fx) { return fx.gameObject().GetComponent<UIRect>() != nullptr; }

}  // namespace

bool ParticleBatch::Create(std::string& error) {
  program_ = BuildProgram(kParticleVertex, kParticleFragment, error);
  if (!program_) return false;
  const GLuint p = program_.get();
  viewProjection_ = glGetUniformLocation(p, "uViewProjection");
  right_ = glGetUniformLocation(p, "uRight");
  up_ = glGetUniformLocation(p, "uUp");
  eye_ = glGetUniformLocation(p, "uEye");
  screen_ = glGetUniformLocation(p, "uScreen");
  screenSize_ = glGetUniformLocation(p, "uScreenSize");
  fog_ = glGetUniformLocation(p, "uFog");
  fogColor_ = glGetUniformLocation(p, "uFogColor");
  fogRange_ = glGetUniformLocation(p, "uFogRange");

  vao_ = MakeVertexArray();
  corners_ = MakeBuffer();
  instances_ = MakeBuffer();
  // Two triangles covering the unit square, the six vertices each instance repeats.
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glBindVertexArray(vao_.get());
  glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  // A divisor of 1 advances these attributes once per particle instead of once per corner. Their
  // pointers are left to DrawRange, since they depend on where the range starts.
  for (GLuint a = 1; a <= 3; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return true;
}

void ParticleBatch::DrawScene(const World& world, const ParticleView& view) {
  alpha_.clear();
  additive_.clear();
  for (const Particles* fx : world.FindAllOfType<Particles>()) {
    if (fx->live().empty() || OnCanvas(*fx)) continue;
    // Only the object's position is added, so its rotation and scale do not move the particles.
    const Vec3 origin = fx->space == ParticleSpace::Local ? fx->transform().position() : Vec3{};
    auto& into = fx->blend == ParticleBlend::Additive ? additive_ : alpha_;
    for (const Particle& p : fx->live()) into.push_back(InstanceOf(*fx, p, origin + p.position, 1));
  }
  if (alpha_.empty() && additive_.empty()) return;
  // See-through particles cover each other far to near.
  auto depth = [&](const Instance& i) { return Distance({i.x, i.y, i.z}, view.eye); };
  // Sorting spans all systems, so overlapping effects interleave correctly. Additive particles
  // need no order because sums come out the same either way.
  std::sort(alpha_.begin(), alpha_.end(), [&](const Instance& a, const Instance& b) { return depth(a) > depth(b); });
  SubmitScene(view);
}

void ParticleBatch::SubmitScene(const ParticleView& view) {
  // Alpha particles come first, so the additive range starts at alpha_.size().
  all_ = alpha_;
  all_.insert(all_.end(), additive_.begin(), additive_.end());

  glUseProgram(program_.get());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.m.data());
  glUniform3f(right_, view.right.x, view.right.y, view.right.z);
  glUniform3f(up_, view.up.x, view.up.y, view.up.z);
  glUniform3f(eye_, view.eye.x, view.eye.y, view.eye.z);
  glUniform1i(screen_, 0);
  glUniform1i(fog_, view.fog ? 1 : 0);
  glUniform3f(fogColor_, view.fogColor.r, view.fogColor.g, view.fogColor.b);
  glUniform2f(fogRange_, view.fogRange.x, view.fogRange.y);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  Upload(all_);
  DrawRange(0, static_cast<GLsizei>(alpha_.size()), false);
  DrawRange(static_cast<GLint>(alpha_.size()), static_cast<GLsizei>(additive_.size()), true);
  // The depth mask also governs glClear and later passes, so writing is switched back on.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

void ParticleBatch::DrawScreen(const World& world, Vec2 pixels) {
  alpha_.clear();
  additive_.clear();
  for (const Particles* fx : world.FindAllOfType<Particles>()) {
    if (fx->live().empty() || !OnCanvas(*fx)) continue;
    const auto* rect = fx->gameObject().GetComponent<UIRect>();
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect r = rect->ScreenRect();
    const Vec2 centre = (r.min + r.max) * 0.5f;
    auto& into = fx->blend == ParticleBlend::Additive ? additive_ : alpha_;
    // Positions are offsets from the rect's centre in canvas units: at scale 2, an offset of 10
    // lands 20 pixels away and the size doubles.
    for (const Particle& p : fx->live())
      into.push_back(InstanceOf(*fx, p, {centre.x + p.position.x * scale, centre.y + p.position.y * scale, 0}, scale));
  }
  if (alpha_.empty() && additive_.empty()) return;
  SubmitScreen(pixels);
}

void ParticleBatch::SubmitScreen(Vec2 pixels) {
  all_ = alpha_;
  all_.insert(all_.end(), additive_.begin(), additive_.end());
  glUseProgram(program_.get());
  glUniform1i(screen_, 1);
  glUniform2f(screenSize_, pixels.x, pixels.y);
  // Uniforms keep their values between draws, so fog set by the scene pass has to be turned off
  // here.
  glUniform1i(fog_, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  Upload(all_);
  DrawRange(0, static_cast<GLsizei>(alpha_.size()), false);
  DrawRange(static_cast<GLint>(alpha_.size()), static_cast<GLsizei>(additive_.size()), true);
  // An additive range drawn last leaves GL_ONE as the destination factor; this puts ordinary
  // blending back.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// One particle in each list keeps DrawRange from skipping either blend. The next DrawScene or
// DrawScreen clears both lists.
void ParticleBatch::WarmUp(const ParticleView& view, Vec2 pixels) {
  const Instance one{0, 0, 0, 8, 1, 1, 1, 1, 0, 0};  // wide enough to cover the pixel
  alpha_ = {one};
  additive_ = {one};
  SubmitScene(view);
  SubmitScreen(pixels);
}

void ParticleBatch::Upload(const std::vector<Instance>& all) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  // A fresh store each frame: the driver need not wait for last frame's draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data(), GL_STREAM_DRAW);
}

// Expects the program in use, blending enabled and Upload already done.
void ParticleBatch::DrawRange(GLint first, GLsizei count, bool additive) {
  if (count <= 0) return;
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_.get());
  // glVertexAttribPointer records the buffer bound at the time of the call, so this must come
  // before the pointers.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  // WebGL2 has no base instance, so the range starts at the attributes' offset.
  const auto base = static_cast<std::size_t>(first) * sizeof(Instance);
  // An Instance is 40 bytes, so with first = 3 the base is 120 and the angle, at offset 32, is
  // read from byte 152.
  auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
  constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, x)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, r)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, angle)));
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
  glBindVertexArray(0);
}

}  // namespace eng::gl
