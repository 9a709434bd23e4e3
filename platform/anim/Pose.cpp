/*
 * Turns weighted clip samples into local transforms. Bind resolves a clip's track paths to indices
 * into one shared part list, so clips that move the same part add into the same entry. Clear
 * zeroes the changes, Add accumulates them and Apply writes rest plus change to each part that
 * still exists, which is how a part no current clip moves returns to rest. BeginFade records the
 * starting pose for the blend.
 */
#include "platform/anim/Pose.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace eng {

const ModelPose::BoundClip& ModelPose::Bind(GameObject& model, const AnimClip& clip) {
  for (const BoundClip& b : clips_)
    if (b.clip == &clip && b.parts.size() == clip.tracks().size()) return b;
  // First play of this clip (or tracks were added since): find its parts.
  auto stale = std::find_if(clips_.begin(), clips_.end(), [&](const BoundClip& b) { return b.clip == &clip; });
  // The returned reference points into `clips_`, so it holds only until another clip is bound.
  BoundClip& bound = stale != clips_.end() ? *stale : clips_.emplace_back();
  bound.clip = &clip;
  bound.parts.clear();
  for (const ClipTrack& track : clip.tracks()) {
    Transform* part = model.transform().Find(track.part);
    // A missing part is stored as -1, which keeps the indices in step with the tracks and avoids
    // searching for it each frame.
    bound.parts.push_back(part ? PartIndex(part->gameObject()) : -1);
  }
  return bound;
}

int ModelPose::PartIndex(GameObject& object) {
  for (std::size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].object.get() == &object) return static_cast<int>(i);
  const Transform& t = object.transform();
  Part& p = parts_.emplace_back();
  p.object = &object;
  // Rest is read once, before Apply first writes the part. The fade start is set too, since a part
  // first met after BeginFade was not in its snapshot.
  p.restPosition = p.fromPosition = t.localPosition();
  p.restRotation = p.fromRotation = t.localRotation();
  p.restScale = p.fromScale = t.localScale();
  return static_cast<int>(parts_.size() - 1);
}

void ModelPose::Clear() {
  for (Part& p : parts_) p.move = p.turn = p.grow = {};
}

void ModelPose::Add(GameObject& model, const AnimClip& clip, float normalizedTime, bool loop, float weight) {
  if (weight <= 0) return;
  const BoundClip& bound = Bind(model, clip);
  const std::vector<ClipTrack>& tracks = clip.tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (bound.parts[i] < 0) continue;
    Part& p = parts_[static_cast<std::size_t>(bound.parts[i])];
    const Vec3 v = SampleTrack(tracks[i], normalizedTime, loop);
    switch (tracks[i].channel) {
      case ClipChannel::Position:
        p.move += v * weight;
        break;
      case ClipChannel::Rotation:
        p.turn += v * weight;
        break;
      case ClipChannel::Scale:
        // Scale is summed as distance from 1 so that weights blend properly: 1.2 at weight 0.25
        // and 0.8 at 0.75 give 0.05 - 0.15, a factor of 0.9.
        p.grow += (v - Vec3::One()) * weight;
        break;
    }
  }
}

void ModelPose::BeginFade(float seconds) {
  for (Part& p : parts_) {
    GameObject* o = p.object.get();
    if (!o) continue;
    // Reading the live transform lets a change made in mid-fade start from the half-blended pose
    // without a jump.
    p.fromPosition = o->transform().localPosition();
    p.fromRotation = o->transform().localRotation();
    p.fromScale = o->transform().localScale();
  }
  fadeTime_ = 0;
  fadeLength_ = std::max(seconds, 0.0f);
}

void ModelPose::Apply(float dt) {
  // Time advances before the weight is read, so with a 0.2 s fade and dt 0.05 the first frame
  // already shows a quarter of the new pose.
  fadeTime_ += dt;
  const float w = fadeWeight();
  for (Part& p : parts_) {
    GameObject* o = p.object.get();
    if (!o) continue;
    const Vec3 position = p.restPosition + p.move;
    const Quat rotation = p.restRotation * Quat::Euler(p.turn);
    const Vec3 g = Vec3::One() + p.grow;
    const Vec3 scale{p.restScale.x * g.x, p.restScale.y * g.y, p.restScale.z * g.z};
    Transform& t = o->transform();
    if (w >= 1) {
      t.SetLocalPosition(position);
      t.SetLocalRotation(rotation);
      t.SetLocalScale(scale);
    } else {
      t.SetLocalPosition(Lerp(p.fromPosition, position, w));
      t.SetLocalRotation(Quat::Slerp(p.fromRotation, rotation, w));
      t.SetLocalScale(Lerp(p.fromScale, scale, w));
    }
  }
}

}  // namespace eng
