// The colours the screens and props share, so one panel or button looks
// the same wherever it is built.
#pragma once

#include "platform/engine/Math.h"

namespace palette {
inline constexpr eng::Color kPanel{0.12f, 0.1f, 0.25f, 0.9f};
inline constexpr eng::Color kCardPanel{0.16f, 0.13f, 0.32f, 0.95f};
inline constexpr eng::Color kButton{0.55f, 0.35f, 0.85f, 1};
inline constexpr eng::Color kGo{0.3f, 0.8f, 0.4f, 1};
inline constexpr eng::Color kGreen{0.2f, 0.7f, 0.35f, 1};
inline constexpr eng::Color kGold{1, 0.85f, 0.3f, 1};
inline constexpr eng::Color kAmber{0.9f, 0.65f, 0.15f, 1};
inline constexpr eng::Color kDim{0, 0, 0, 0.6f};
inline constexpr eng::Color kBarBack{0.2f, 0.2f, 0.2f, 0.8f};
inline constexpr eng::Color kHint{1, 0.95f, 0.6f, 1};
inline constexpr eng::Color kHintBand{0.08f, 0.05f, 0.18f, 0.6f};
inline constexpr eng::Color kWood{0.5f, 0.33f, 0.18f, 1};
inline constexpr eng::Color kWater{0.25f, 0.55f, 0.9f, 1};
// A spot on the ground to ride to: a start ring, a throwing spot.
inline constexpr eng::Color kMarker{1, 0.95f, 0.5f, 0.6f};
// Posts and poles of flags, fences and hurdles.
inline constexpr eng::Color kPost{0.9f, 0.9f, 0.9f, 1};
// A button that closes its screen.
inline constexpr eng::Color kClose{0.85f, 0.3f, 0.3f, 1};
// What a progress or energy bar has filled.
inline constexpr eng::Color kFill{0.35f, 0.85f, 0.45f, 1};
// The empty part of a bar or slider.
inline constexpr eng::Color kTrack{0.1f, 0.08f, 0.2f, 1};
// A badge that asks for a video.
inline constexpr eng::Color kBadge{0.9f, 0.2f, 0.3f, 1};
// Tree trunks.
inline constexpr eng::Color kTrunk{0.45f, 0.3f, 0.15f, 1};
}  // namespace palette
