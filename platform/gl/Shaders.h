// The renderer's shader programs. Each body is written once and compiled
// with a version line for desktop GL 3.3 core or, on phones, GLSL ES 3.00.
#pragma once

#include <string>

#include "platform/gl/Gl.h"

namespace eng::gl {

enum class GlslDialect { Core330, Es300 };

// The dialect of the context this build draws in: desktop OpenGL 3.3, or
// WebGL2 in the browser.
#ifdef __EMSCRIPTEN__
inline constexpr GlslDialect kContextDialect = GlslDialect::Es300;
#else
inline constexpr GlslDialect kContextDialect = GlslDialect::Core330;
#endif

// The shader source for `dialect`: version line, precision, then body.
std::string ShaderSource(GlslDialect dialect, const char* body);

// Compiles and links; on failure returns an empty program and the log.
GlProgram BuildProgram(const char* vertexBody, const char* fragmentBody, std::string& error,
                       GlslDialect dialect = kContextDialect);

extern const char* const kSceneVertex;
// The scene's fragment shader with or without the shadow map's taps: a CPU
// rasteriser runs both sides of a branch, so each is its own variant.
std::string SceneFragment(bool shadows);
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace eng::gl
