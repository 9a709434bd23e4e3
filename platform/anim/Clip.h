// Keyframed motion of a model's named parts, played by Animator states.
//
//   auto gallop = std::make_shared<eng::AnimClip>();
//   gallop->Rotate("Body/LegFrontLeft", {{0, {-40, 0, 0}}, {0.5f, {35, 0, 0}}});
//   gallop->Move("Body", {{0, {0, 0.05f, 0}}, {0.5f, {0, -0.05f, 0}}});
//   anim->FindState("Run")->Plays(gallop);
//
// A track moves one part, named by its path below the animator's object,
// away from that part's rest pose (its local transform when the animator
// first plays a clip that names it): a position key is added to the rest
// position, a rotation key (Euler degrees) turns the part after its rest
// rotation, and a scale key multiplies the rest scale. So one clip fits
// every model with the same part names, whatever their proportions.
//
// Keys sit at normalised times of one cycle (0..1), in rising order. A
// looping state wraps from its last key to the first key of the next
// cycle (a key at 1 stands for the first one and is not needed); a state
// that plays once holds its first key before it and its last key after.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

enum class ClipChannel { Position, Rotation, Scale };

// Smooth passes through every key with matching slopes (a cubic Hermite
// curve whose slopes come from the neighbouring keys), easing in and out
// at the ends of a clip that plays once. Linear snaps from key to key.
enum class ClipCurve { Smooth, Linear };

struct ClipKey {
  float time = 0;  // 0..1 within one cycle
  Vec3 value;
};

struct ClipTrack {
  std::string part;
  ClipChannel channel = ClipChannel::Rotation;
  ClipCurve curve = ClipCurve::Smooth;
  std::vector<ClipKey> keys;
};

class AnimClip {
 public:
  AnimClip& Move(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve = ClipCurve::Smooth);
  AnimClip& Rotate(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve = ClipCurve::Smooth);
  AnimClip& Scale(std::string part, std::initializer_list<ClipKey> keys, ClipCurve curve = ClipCurve::Smooth);
  AnimClip& Add(ClipTrack track);

  const std::vector<ClipTrack>& tracks() const { return tracks_; }

 private:
  std::vector<ClipTrack> tracks_;
};

// The track's value at `normalizedTime` (any value: a looping state's time
// keeps growing past 1). A track without keys reads as no change.
Vec3 SampleTrack(const ClipTrack& track, float normalizedTime, bool loop);

}  // namespace eng
