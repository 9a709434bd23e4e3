// The gameplay scene with a player that plays the throwing and trigger
// activities the way a person would: taps what the activity offers, swipes
// at the targets, and walks ahead while the controls show.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/BallShootCode.h"
#include "activities/CompleteTracks.h"
#include "activities/RewardHit.h"
#include "activities/SwipeScreen.h"
#include "content/LevelPlan.h"
#include "content/ThrowsContent.h"
#include "level/Level.h"
#include "platform/engine/World.h"
#include "tests/support/ActivityWorld.h"

struct ThrowsWorld : ActivityWorld {
  GameManagerScript* gm = nullptr;
  std::string activity;

  GameManagerScript& PlaySlot(int episode, int index) {
    activity = PlanSlot(episode, index).activity;
    gm = &Play(episode, index);
    return *gm;
  }
  template <class T>
  T* Part() {
    Level* level = gm ? gm->CurrentLevel() : nullptr;
    return level && level->ActObject ? level->ActObject->GetComponentInChildren<T>(true) : nullptr;
  }
  bool Won() { return Find("LevelCompleted(Clone)") != nullptr; }
  bool Shown(const char* name) { return Find(name) != nullptr; }
  eng::Button* ButtonNamed(const char* name) {
    eng::GameObject* o = Find(name);
    return o ? o->GetComponent<eng::Button>() : nullptr;
  }

  // A few metres a second along the level's facing, as the stick would.
  void WalkAhead(float seconds) {
    eng::GameObject* player = gm->Player();
    const eng::Vec3 ahead = gm->CurrentLevel()->ActPosition->transform().forward();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (player && gm->Hud()->AllControls && gm->Hud()->AllControls->activeInHierarchy() && gm->Hud()->JoyStick &&
          gm->Hud()->JoyStick->activeInHierarchy())
        player->transform().Translate(ahead * (4.0f / 60));
      Frames(1);
    }
  }

  // The same pace toward the target a track shows now (one not reached
  // yet), as a player steering to it would; straight ahead when it shows
  // none.
  void WalkToShownTarget(float seconds) {
    auto* track = Part<CompleteTracks>();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::GameObject* player = gm->Player();
      eng::GameObject* next = nullptr;
      if (track)
        for (const auto& target : track->targets) {
          const auto* zone = target ? target->GetComponent<eng::Collider>() : nullptr;
          if (zone && zone->isActiveAndEnabled()) {
            next = target.get();
            break;
          }
        }
      if (!player || !next) return WalkAhead(seconds - static_cast<float>(i) / 60);
      eng::Vec3 to = next->transform().position() - player->transform().position();
      to.y = 0;
      const float left = to.Length();
      if (left > 0.01f && gm->Hud()->AllControls && gm->Hud()->AllControls->activeInHierarchy())
        player->transform().Translate(to * (std::min(left, 4.0f / 60) / left));
      Frames(1);
    }
  }

  // A swipe over `seconds` that sends the ball at a target, worked out
  // from the swipe's push the way a practised player aims.
  void SwipeAt(SwipeScreen& s, const eng::GameObject& target, float seconds = 0.25f) {
    SwipeAt(s, target.transform().position(), seconds);
  }
  // The same, at a point in the world.
  void SwipeAt(SwipeScreen& s, eng::Vec3 point, float seconds = 0.25f) {
    Swipe(s, kAimFrom, AimAt(s, point, seconds), seconds);
  }
  // Where a swipe from kAimFrom over `seconds` ends to send the ball at
  // `point`, on a 720-pixel-high screen.
  static constexpr eng::Vec2 kAimFrom{640, 150};
  static eng::Vec2 AimAt(const SwipeScreen& s, eng::Vec3 point, float seconds) {
    BallShootCode& shot = *s.ballShootCode;
    const eng::Transform& spot = shot.BallPosition->transform();
    const eng::Vec3 d = spot.InverseTransformPoint(point);
    const float vz = s.throwForceInZ / seconds;
    const float flight = d.z / vz;
    const float vx = d.x / flight;
    const float vy = (d.y + 0.5f * 9.81f * flight * flight) / flight;
    const float ux = -vx * seconds / s.throwForceInX;
    const float dirY = -vy / s.throwForceInY;
    const float length = std::fabs(dirY) / std::sqrt(1 - ux * ux);
    return {kAimFrom.x - ux * length, kAimFrom.y - dirY};
  }
  void Swipe(SwipeScreen& s, eng::Vec2 from, eng::Vec2 to, float seconds) {
    s.MouseDown(eng::Touch{0, from, eng::TouchPhase::Began, w().time().unscaledTimeD()});
    Frames(static_cast<int>(seconds * 60 + 0.5f));
    s.MouseUp(eng::Touch{0, to, eng::TouchPhase::Ended, w().time().unscaledTimeD()});
  }

  // A tenth of a second of playing: whatever the activity offers now.
  void PlayStep() {
    if (activity == "CatchCatch") {
      if (GaugeButtonShown()) GaugeButton().Click();
      Frames(6);
    } else if (activity == "DonkeyWell") {
      if (GaugeButtonShown()) PressAt(90);
      Frames(6);
    } else if (activity == "SleepyDonkey") {
      if (eng::Button* b = ButtonNamed("headpinchspot")) b->Click();
      Frames(6);
    } else if (activity == "SwipeShoot") {
      auto* s = Part<SwipeScreen>();
      auto targets = w().FindAllOfType<RewardHit>();
      if (s && s->Ready() && !targets.empty()) SwipeAt(*s, targets.front()->gameObject());
      Frames(6);
    } else if (activity == "FruitTrack" || activity == "BalloonTrack") {
      WalkToShownTarget(0.1f);
    } else if (activity == "SheepRescue") {
      if (eng::Button* b = ButtonNamed("ThrowButton")) b->Click();
      WalkAhead(0.1f);
    } else {
      WalkAhead(0.1f);
    }
  }
  bool PlayUntilWon(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10) && !Won(); ++i) PlayStep();
    return WaitFor([&] { return Won(); }, 20);
  }
};
