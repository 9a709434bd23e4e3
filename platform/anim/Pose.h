// The pose an animator gives its model's parts: which parts its clips
// move, their rest poses, and the cross-fade from the pose shown when the
// state changed. Animator owns one; nothing else needs it.
//
// A frame's pose is built in three steps, none of which allocates once
// every clip has been played once:
//   pose.Clear();                         // every part at rest
//   pose.Add(model, walk, t, loop, 0.25f);    // each playing clip, by its weight
//   pose.Add(model, gallop, t, loop, 0.75f);
//   pose.Apply(dt);                       // written, faded in from the last change
#pragma once

#include <algorithm>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace eng {

class GameObject;

class ModelPose {
 public:
  // Nothing was ever played: the animator leaves every transform alone.
  bool empty() const { return parts_.empty(); }

  void Clear();
  // Parts are looked up below `model` the first time a clip plays.
  void Add(GameObject& model, const AnimClip& clip, float normalizedTime, bool loop, float weight);
  void Apply(float dt);

  // Holds the pose shown now and blends away from it over `seconds`.
  void BeginFade(float seconds);
  // 0 just after a change, 1 once the new state shows alone.
  float fadeWeight() const { return fadeLength_ > 0 ? std::min(1.0f, fadeTime_ / fadeLength_) : 1.0f; }

 private:
  struct Part {
    Ref<GameObject> object;
    Vec3 restPosition, restScale;
    Quat restRotation;
    Vec3 fromPosition, fromScale;
    Quat fromRotation;
    Vec3 move, turn, grow;  // this frame's weighted change from rest
  };
  struct BoundClip {
    const AnimClip* clip = nullptr;
    std::vector<int> parts;  // per track; -1 when the model lacks the part
  };

  const BoundClip& Bind(GameObject& model, const AnimClip& clip);
  int PartIndex(GameObject& part);

  std::vector<Part> parts_;
  std::vector<BoundClip> clips_;
  float fadeTime_ = 0, fadeLength_ = 0;
};

}  // namespace eng
