#include "platform/anim/Clip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Vec3 Neutral(ClipChannel channel) { return channel == ClipChannel::Scale ? Vec3::One() : Vec3{}; }

// The first `count` keys of a track seen as an endless row: a looping
// track repeats them every cycle, a one-shot track holds its end keys.
struct KeyRow {
  const std::vector<ClipKey>& keys;
  int count;
  bool loop;

  int Cycle(int i) const { return i >= 0 ? i / count : (i - count + 1) / count; }
  float Time(int i) const {
    if (!loop) return keys[static_cast<std::size_t>(std::clamp(i, 0, count - 1))].time;
    const int cycle = Cycle(i);
    return keys[static_cast<std::size_t>(i - cycle * count)].time + static_cast<float>(cycle);
  }
  Vec3 Value(int i) const {
    const int k = loop ? i - Cycle(i) * count : std::clamp(i, 0, count - 1);
    return keys[static_cast<std::size_t>(k)].value;
  }
  // The curve's slope at key i, from its neighbours; flat at the ends of a
  // one-shot track, so it eases in and out.
  Vec3 Slope(int i) const {
    if (!loop && (i <= 0 || i >= count - 1)) return {};
    const float span = Time(i + 1) - Time(i - 1);
    return span > 0 ? (Value(i + 1) - Value(i - 1)) * (1 / span) : Vec3{};
  }
};

Vec3 Hermite(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float h, float s) {
  const float s2 = s * s, s3 = s2 * s;
  return p0 * (2 * s3 - 3 * s2 + 1) + m0 * (h * (s3 - 2 * s2 + s)) + p1 * (-2 * s3 + 3 * s2) + m1 * (h * (s3 - s2));
}

}  // namespace

AnimClip& AnimClip::Move(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve) {
  return Add({std::move(part), ClipChannel::Position, curve, keys});
}

AnimClip& AnimClip::Rotate(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve) {
  return Add({std::move(part), ClipChannel::Rotation, curve, keys});
}

AnimClip& AnimClip::Scale(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve) {
  return Add({std::move(part), ClipChannel::Scale, curve, keys});
}

AnimClip& AnimClip::Add(ClipTrack track) {
  tracks_.push_back(std::move(track));
  return *this;
}

Vec3 SampleTrack(const ClipTrack& track, float normalizedTime, bool loop) {
  const std::vector<ClipKey>& keys = track.keys;
  if (keys.empty()) return Neutral(track.channel);
  // In a loop the first key of the next cycle closes the last segment, so
  // a key a whole cycle after the first is the same point and is left out.
  int count = static_cast<int>(keys.size());
  if (loop && count > 1 && keys.back().time >= keys.front().time + 1) --count;
  if (count == 1) return keys.front().value;
  const KeyRow row{keys, count, loop};

  float t = normalizedTime;
  if (loop) {
    t -= std::floor(t - keys.front().time);  // into the cycle that starts at the first key
  } else {
    if (t <= row.Time(0)) return row.Value(0);
    if (t >= row.Time(count - 1)) return row.Value(count - 1);
  }
  int at = 0;
  while (at + 1 < count && row.Time(at + 1) <= t) ++at;
  const float t0 = row.Time(at), h = row.Time(at + 1) - t0;
  if (h <= 0) return row.Value(at + 1);
  const float s = std::clamp((t - t0) / h, 0.0f, 1.0f);
  const Vec3 p0 = row.Value(at), p1 = row.Value(at + 1);
  if (track.curve == ClipCurve::Linear) return p0 + (p1 - p0) * s;
  return Hermite(p0, row.Slope(at), p1, row.Slope(at + 1), h, s);
}

}  // namespace eng
