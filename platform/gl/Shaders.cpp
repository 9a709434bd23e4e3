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
uniform mat4 uLightViewProjection;
uniform float uShadowOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  // Looked up a little off the surface, so a face never shadows itself.
  vShadow = uLightViewProjection * vec4(world.xyz + normalize(vNormal) * uShadowOffset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// One directional light with soft shadows (two filtered taps of the
// shadow map, each a 2×2 comparison; SHADOWS is defined 0 for the variant
// without them), ambient from the sky above and the ground below, a soft
// highlight that shows how round a surface is, linear fog by distance from
// the camera, and an optional texture tinted by the colour.
const char* const kSceneFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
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
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;
float Lit() {
#if SHADOWS
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float d = uShadowTexel * 0.75;
  return 0.5 * (texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z)));
#else
  return 1.0;
#endif
}
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = -uLightDirection;
  float facing = max(dot(n, toLight), 0.0);
  // Only a face turned to the light can be in a shadow.
  float diffuse = facing > 0.0 ? facing * mix(0.35, 1.0, Lit()) : 0.0;
  vec4 albedo = uColor;
  if (uTextured != 0) albedo *= texture(uTexture, vUv);
  vec3 sky = uAmbient * mix(0.8, 1.15, n.y * 0.5 + 0.5);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  // The 32nd power by squaring: cheaper than pow() on a CPU rasteriser.
  float h = max(dot(n, normalize(toLight + toEye)), 0.0);
  h *= h;
  h *= h;
  h *= h;
  h *= h;
  h *= h;
  float highlight = h * 0.16 * diffuse;
  vec3 lit = albedo.rgb * (sky + uLightColor * diffuse) + uLightColor * highlight * mix(albedo.rgb, vec3(1.0), 0.35);
  if (uFog != 0) {
    float d = distance(vWorld, uCameraPosition);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    lit = mix(lit, uFogColor, f);
  }
  fragColor = vec4(lit, albedo.a);
}
)";

std::string SceneFragment(bool shadows) {
  return std::string(shadows ? "#define SHADOWS 1\n" : "#define SHADOWS 0\n") + kSceneFragmentBody;
}

// The shadow map: depth only, as the light sees the casters.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(
void main() {}
)";

// The sky behind the scene: the camera's background at the horizon,
// deepening upward, and the fog's colour near the horizon when it is on.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vNdc;
void main() {
  vNdc = aCorner * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 1.0, 1.0);  // on the far plane
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTanHalf;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec3 ray = normalize(uForward + uRight * vNdc.x * uTanHalf.x + uUp * vNdc.y * uTanHalf.y);
  vec3 c = ray.y >= 0.0 ? mix(uHorizon, uZenith, pow(ray.y, 0.6)) : mix(uHorizon, uGround, min(-ray.y * 4.0, 1.0));
  fragColor = vec4(c, 1.0);
}
)";

// Particles: a camera-facing quad each (or a quad in pixels over the
// interface), a soft spot or a spinning flake.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aAngleShape;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uEye;
uniform int uScreen;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vShape;
out float vDistance;
void main() {
  vec2 c = aCorner - 0.5;
  float s = sin(aAngleShape.x), k = cos(aAngleShape.x);
  vec2 r = vec2(c.x * k - c.y * s, c.x * s + c.y * k) * aCentreSize.w;
  vUv = aCorner;
  vColor = aColor;
  vShape = aAngleShape.y;
  if (uScreen != 0) {
    vDistance = 0.0;
    gl_Position = vec4((aCentreSize.xy + r) / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
  } else {
    vec3 world = aCentreSize.xyz + uRight * r.x + uUp * r.y;
    vDistance = distance(world, uEye);
    gl_Position = uViewProjection * vec4(world, 1.0);
  }
}
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
in float vDistance;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec2 d = vUv * 2.0 - 1.0;
  float coverage;
  vec3 c = vColor.rgb;
  if (vShape < 0.5) {
    float glow = max(1.0 - length(d), 0.0);
    coverage = glow * glow;
    c = mix(c, vec3(1.0), glow * glow * glow * 0.6);
  } else {
    coverage = 1.0 - smoothstep(0.8, 1.0, max(abs(d.x), abs(d.y) * 1.6));
    c *= mix(0.8, 1.1, vUv.y);
  }
  if (uFog != 0) {
    float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c = mix(c, uFogColor, f);
    coverage *= 1.0 - f * 0.7;
  }
  fragColor = vec4(c, vColor.a * coverage);
}
)";

// One unit quad placed at uRect (pixels, origin bottom-left), grown by
// uMargin on every side for a drop shadow and turned by uAngle (radians,
// counter-clockwise) about its centre; vUv is 0..1 over the rect itself.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform float uMargin;
uniform float uAngle;
out vec2 vUv;
void main() {
  vec2 px = uRect.xy - vec2(uMargin) + aCorner * (uRect.zw + vec2(2.0 * uMargin));
  vUv = (px - uRect.xy) / uRect.zw;
  vec2 centre = uRect.xy + uRect.zw * 0.5;
  vec2 d = px - centre;
  float s = sin(uAngle), c = cos(uAngle);
  px = centre + vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  gl_Position = vec4(px / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: 0 rectangle, 1 rounded panel, 2 ellipse, 3 texture (text and
// icons). Panels and round buttons are shaded like a phone game's: lighter
// at the top with a gloss, a darker rim and lip, and a soft shadow under
// them when uMargin leaves room for one. Fill methods: -1 none,
// 0 horizontal, 1 vertical, 2 radial, starting at uFillOrigin (0 top,
// 1 right, 2 bottom, 3 left) and turning clockwise unless uCounterClockwise.
// Edges are smoothed over about one pixel. A shine (uShine in 0..1,
// negative for none) is a bright band sweeping across.
const char* const kUiFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uRect;
uniform int uShape;
uniform float uRadius;
uniform float uMargin;
uniform int uFillMethod;
uniform int uFillOrigin;
uniform int uCounterClockwise;
uniform float uFill;
uniform float uShine;
uniform sampler2D uTexture;
out vec4 fragColor;
bool Unfilled() {
  if (uFillMethod == 0) return uFillOrigin == 0 ? vUv.x > uFill : vUv.x < 1.0 - uFill;
  if (uFillMethod == 1) return uFillOrigin == 0 ? vUv.y > uFill : vUv.y < 1.0 - uFill;
  if (uFillMethod == 2) {
    vec2 d = vUv - 0.5;
    float turn = atan(d.x, d.y) / 6.28318530718 - float(uFillOrigin) * 0.25;
    if (uCounterClockwise != 0) turn = -turn;
    return fract(turn) > uFill;
  }
  return false;
}
float RoundedDistance(vec2 p, vec2 size, float radius) {
  vec2 q = abs(p - size * 0.5) - (size * 0.5 - vec2(radius));
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
  if (Unfilled()) discard;
  vec2 size = uRect.zw;
  vec2 p = vUv * size;
  float coverage = 1.0;
  float shadow = 0.0;
  vec4 color = uColor;
  if (uShape == 1) {
    float dist = RoundedDistance(p, size, uRadius);
    coverage = clamp(0.5 - dist, 0.0, 1.0);
    float lip = clamp(uRadius * 0.3, 2.0, 6.0);
    float shade = mix(0.86, 1.08, vUv.y);
    if (dist > -2.0) shade *= 0.78;
    else if (p.y < lip && dist > -lip - 2.0) shade *= 0.86;
    float gloss = smoothstep(0.52, 0.6, vUv.y) * smoothstep(-3.0, -6.0, dist) * 0.16;
    color.rgb = color.rgb * shade + vec3(gloss);
    if (uMargin > 0.0) {
      float under = RoundedDistance(p + vec2(0.0, uMargin * 0.45), size, uRadius);
      shadow = 0.32 * (1.0 - smoothstep(-uMargin * 0.4, uMargin * 0.6, under));
    }
  } else if (uShape == 2) {
    vec2 d = (vUv - 0.5) * 2.0;
    float r = length(d);
    float px = max(fwidth(r), 0.0001);
    coverage = clamp((1.0 - r) / px, 0.0, 1.0);
    float rim = smoothstep(1.0 - 4.0 * px, 1.0 - 2.0 * px, r);
    vec2 g = (d - vec2(-0.2, 0.45)) * vec2(1.0, 1.8);
    float gloss = (1.0 - smoothstep(0.35, 0.6, length(g))) * 0.2;
    color.rgb = color.rgb * mix(0.86, 1.08, vUv.y) * mix(1.0, 0.78, rim) + vec3(gloss);
    if (uMargin > 0.0) {
      float under = length((vUv - vec2(0.5, 0.5 - uMargin * 0.45 / size.y)) * 2.0);
      shadow = 0.3 * (1.0 - smoothstep(0.85, 1.0 + 1.6 * uMargin / min(size.x, size.y), under));
    }
  } else if (uShape == 3) {
    coverage = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)).a;
  }
  if (uShine >= 0.0) {
    float band = abs(vUv.x * 0.8 + vUv.y * 0.4 - (uShine * 2.4 - 0.6));
    color.rgb = mix(color.rgb, vec3(1.0), 0.55 * (1.0 - smoothstep(0.0, 0.12, band)));
  }
  float a = color.a * coverage;
  float s = color.a * shadow * (1.0 - coverage);
  float total = a + s;
  if (total <= 0.0) discard;
  fragColor = vec4(color.rgb * (a / total), total);
}
)";

}  // namespace eng::gl
