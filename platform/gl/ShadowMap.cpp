#include "platform/gl/ShadowMap.h"

#include <cmath>

#include "platform/gl/Meshes.h"
#include "platform/gl/Shaders.h"

namespace eng::gl {

namespace {
// How far the light's box reaches toward and away from the light around
// the focus: tall enough for a jump, a tree and the camera's sky.
constexpr float kDepth = 60;
}  // namespace

bool ShadowMap::Create(std::string& error) {
  program_ = BuildProgram(kDepthVertex, kDepthFragment, error);
  if (!program_) return false;
  model_ = glGetUniformLocation(program_.get(), "uModel");
  viewProjection_ = glGetUniformLocation(program_.get(), "uViewProjection");

  texture_ = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear comparison: each tap is already a 2×2 filtered test.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // Sampled only through the scene's shadow sampler: left bound here, a
  // colour sampler would meet it (WebGL refuses that draw).
  glBindTexture(GL_TEXTURE_2D, 0);

  framebuffer_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.get(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is incomplete";
  return complete;
}

void ShadowMap::Render(Vec3 lightDirection, Vec3 focus, const std::vector<ShadowCaster>& casters, Vec2 pixels) {
  const Vec3 up = std::fabs(lightDirection.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
  const Quat facing = Quat::LookRotation(lightDirection, up);
  // Whole texels in the light's frame, so the edges hold still as the player moves.
  const float texel = TexelMetres();
  Vec3 local = facing.Inverse() * focus;
  local.x = std::round(local.x / texel) * texel;
  local.y = std::round(local.y / texel) * texel;
  const Vec3 centre = facing * local;
  lightViewProjection_ = Mat4::Orthographic(kReach, kReach, 0, kDepth) *
                         Mat4::View(centre - lightDirection.Normalized() * (kDepth / 2), facing);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glViewport(0, 0, kSize, kSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3);
  glUseProgram(program_.get());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, lightViewProjection_.m.data());
  for (const ShadowCaster& c : casters) {
    glUniformMatrix4fv(model_, 1, GL_FALSE, c.model->m.data());
    c.mesh->Bind();
    c.mesh->Draw();
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
}

}  // namespace eng::gl
