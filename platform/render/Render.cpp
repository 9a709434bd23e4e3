/*
 * Converts between world points and screen pixels for a perspective camera, picks the main camera,
 * finds or creates the render settings, and parses colour text. The two camera conversions use the
 * same screen size and field of view, so one undoes the other.
 */
#include "platform/render/Render.h"

#include <cctype>
#include <cmath>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec2 ScreenSize(const World& w) {
  // Without a screen service the projections still work, on an assumed 1280 by 720.
  const Screen* s = const_cast<World&>(w).services().screen;
  return s ? Vec2{static_cast<float>(s->width), static_cast<float>(s->height)} : Vec2{1280, 720};
}
}  // namespace

float Camera::aspect() const {
  const Vec2 s = ScreenSize(world());
  return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  const Vec2 s = ScreenSize(world());
  const Vec3 local = transform().rotation().Inverse() * (p - transform().position());
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  // A point level with the camera would divide by zero, so it maps to the screen centre with depth
  // 0.
  if (std::fabs(local.z) < 1e-6f) return {s.x / 2, s.y / 2, 0};
  const float ndcY = local.y / (local.z * tanHalf);
  const float ndcX = local.x / (local.z * tanHalf * aspect());
  // With a field of view of 90 on 1280 by 720, the local point (0, 5, 10) has ndcY 0.5 and lands
  // at (640, 540, 10). A negative z marks a point behind the camera.
  return {(ndcX + 1) * 0.5f * s.x, (ndcY + 1) * 0.5f * s.y, local.z};
}

Ray Camera::ScreenPointToRay(Vec2 px) const {
  const Vec2 s = ScreenSize(world());
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  const float ndcX = s.x > 0 ? px.x / s.x * 2 - 1 : 0;
  const float ndcY = s.y > 0 ? px.y / s.y * 2 - 1 : 0;
  const Vec3 dirLocal = Vec3{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1}.Normalized();
  const Vec3 dir = transform().rotation() * dirLocal;
  // The origin lies nearClipPlane along the ray itself.
  return Ray{transform().position() + dir * nearClipPlane, dir};
}

// The first enabled camera with isMain wins, then the first enabled one; with none the result is
// null.
Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindAllOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->isMain) return c;
    if (!first) first = c;
  }
  return first;
}

// The first call may add an object to the world.
RenderSettings& RenderSettings::Get(World& world) {
  if (auto* r = world.FindOfType<RenderSettings>(true)) return *r;
  return *world.CreateObject("RenderSettings")->AddComponent<RenderSettings>();
}

std::optional<Color> ParseHtmlColor(const std::string& text) {
  static const std::map<std::string, Color> kNames = {
      {"red", {1, 0, 0, 1}},          {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}};
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = kNames.find(lower);
    if (it == kNames.end()) return std::nullopt;
    return it->second;
  }
  const std::string hex = text.substr(1);
  // Checked up front because std::stoi throws on text without digits and accepts signs.
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  auto byte = [&](std::size_t at, std::size_t len) {
    int v = std::stoi(hex.substr(at, len), nullptr, 16);
    // A single digit stands for itself doubled: f is 15 * 17 = 255, and 8 is 136, the same as 88.
    return len == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
  };
  switch (hex.size()) {
    case 3:
      return Color{byte(0, 1), byte(1, 1), byte(2, 1), 1};
    case 4:
      return Color{byte(0, 1), byte(1, 1), byte(2, 1), byte(3, 1)};
    case 6:
      return Color{byte(0, 2), byte(2, 2), byte(4, 2), 1};
    case 8:
      return Color{byte(0, 2), byte(2, 2), byte(4, 2), byte(6, 2)};
    default:
      return std::nullopt;
  }
}

}  // namespace eng
