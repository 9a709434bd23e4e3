// OpenGL for the renderer the desktop and the web share, and RAII owners
// for its handles. Only the OpenGL ES 3.0 subset is used, so the same calls
// run on desktop GL 3.3 and on WebGL2. Mesa's libGL exports every core
// entry point, so the prototypes are used directly instead of a loader.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

#include <utility>

namespace eng::gl {

// Owns one GL name; `Delete` frees it. Move only.
template <void (*Delete)(GLuint)>
class GlHandle {
 public:
  GlHandle() = default;
  explicit GlHandle(GLuint id) : id_(id) {}
  GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  GlHandle& operator=(GlHandle&& o) noexcept {
    if (this != &o) {
      Reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  ~GlHandle() { Reset(); }

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void Reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }
  GLuint id_ = 0;
};

inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }
inline void DeleteShader(GLuint id) { glDeleteShader(id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }

using GlBuffer = GlHandle<DeleteBuffer>;
using GlVertexArray = GlHandle<DeleteVertexArray>;
using GlTexture = GlHandle<DeleteTexture>;
using GlProgram = GlHandle<DeleteProgram>;
using GlShader = GlHandle<DeleteShader>;
using GlFramebuffer = GlHandle<DeleteFramebuffer>;

inline GlBuffer MakeBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return GlBuffer(id);
}
inline GlVertexArray MakeVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return GlVertexArray(id);
}
inline GlFramebuffer MakeFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return GlFramebuffer(id);
}
inline GlTexture MakeTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return GlTexture(id);
}

}  // namespace eng::gl
