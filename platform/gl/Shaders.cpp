#include "platform/gl/Shaders.h"

namespace eng::gl {

std::string ShaderSource(GlslDialect dialect, const char* body) {
  const char* head =
      dialect == GlslDialect::Core330 ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
  return std::string(head) + body;
}

namespace {

GlShader Compile(GLenum kind, const char* body, GlslDialect dialect, std::string& error) {
  const std::string source = ShaderSource(dialect, body);
  GlShader s(glCreateShader(kind));
  const char* text = source.c_str();
  glShaderSource(s.get(), 1, &text, nullptr);
  glCompileShader(s.get());
  GLint ok = 0;
  glGetShaderiv(s.get(), GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[1024] = {};
  glGetShaderInfoLog(s.get(), sizeof log, nullptr, log);
  error = log;
  return {};
}

}  // namespace

GlProgram BuildProgram(const char* vertexBody, const char* fragmentBody, std::string& error, GlslDialect dialect) {
  GlShader vs = Compile(GL_VERTEX_SHADER, vertexBody, dialect, error);
  if (!vs) return {};
  GlShader fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, dialect, error);
  if (!fs) return {};
  GlProgram p(glCreateProgram());
  glAttachShader(p.get(), vs.get());
  glAttachShader(p.get(), fs.get());
  glLinkProgram(p.get());
  GLint ok = 0;
  glGetProgramiv(p.get(), GL_LINK_STATUS, &ok);
  if (ok) return p;
  char log[1024] = {};
  glGetProgramInfoLog(p.get(), sizeof log, nullptr, log);
  error = log;
  return {};
}

const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Lambert light from one directional light plus ambient, linear fog by
// distance from the camera, and an optional texture tinted by the colour.
const char* const kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec4 albedo = uColor;
  if (uTextured != 0) albedo *= texture(uTexture, vUv);
  vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
  if (uFog != 0) {
    float d = distance(vWorld, uCameraPosition);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    lit = mix(lit, uFogColor, f);
  }
  fragColor = vec4(lit, albedo.a);
}
)";

// One unit quad placed at uRect (pixels, origin bottom-left).
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aCorner;
  vec2 px = uRect.xy + aCorner * uRect.zw;
  gl_Position = vec4(px / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: 0 rectangle, 1 rounded panel, 2 ellipse, 3 text texture.
// Fill methods: -1 none, 0 horizontal, 1 vertical, 2 radial from the top,
// clockwise. Edges are smoothed over about one pixel. A shine (uShine in
// 0..1, negative for none) is a bright band sweeping across.
const char* const kUiFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uRect;
uniform int uShape;
uniform float uRadius;
uniform int uFillMethod;
uniform int uFillOrigin;
uniform float uFill;
uniform float uShine;
uniform sampler2D uTexture;
out vec4 fragColor;
bool Unfilled() {
  if (uFillMethod == 0) return uFillOrigin == 0 ? vUv.x > uFill : vUv.x < 1.0 - uFill;
  if (uFillMethod == 1) return uFillOrigin == 0 ? vUv.y > uFill : vUv.y < 1.0 - uFill;
  if (uFillMethod == 2) {
    vec2 d = vUv - 0.5;
    float turn = atan(d.x, d.y) / 6.28318530718;
    if (turn < 0.0) turn += 1.0;
    return turn > uFill;
  }
  return false;
}
void main() {
  if (Unfilled()) discard;
  vec2 size = uRect.zw;
  vec2 p = vUv * size;
  float coverage = 1.0;
  vec4 color = uColor;
  if (uShape == 1) {
    vec2 q = abs(p - size * 0.5) - (size * 0.5 - vec2(uRadius));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    coverage = clamp(0.5 - dist, 0.0, 1.0);
    color.rgb *= mix(0.88, 1.06, vUv.y) * (dist > -2.0 ? 0.8 : 1.0);
  } else if (uShape == 2) {
    vec2 d = (vUv - 0.5) * 2.0;
    float r = length(d);
    float px = max(fwidth(r), 0.0001);
    coverage = clamp((1.0 - r) / px, 0.0, 1.0);
    color.rgb *= mix(0.9, 1.08, vUv.y);
  } else if (uShape == 3) {
    coverage = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)).a;
  }
  if (uShine >= 0.0) {
    float band = abs(vUv.x * 0.8 + vUv.y * 0.4 - (uShine * 2.4 - 0.6));
    color.rgb = mix(color.rgb, vec3(1.0), 0.55 * (1.0 - smoothstep(0.0, 0.12, band)));
  }
  fragColor = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace eng::gl
