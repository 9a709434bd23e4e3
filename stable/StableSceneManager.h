// The stable: a short guided scene in which the player waters and feeds
// the unicorn, after which its energy is refilled. This component sets the
// scene up (the stable HUD and the top bar) and flies the camera from one
// station to the next: the water tub, the unicorn drinking, the food
// machine, the unicorn eating, then rest.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class GameObject;
}
class Stable_UnicornController;

class StableSceneManager : public eng::Component {
  HB_COMPONENT(StableSceneManager)

 public:
  enum class CamState { ChaseWater = 0, ChaseFood = 1, ChaseUnicorn = 2, chaseUnicornFood = 3, Idle = 4 };

  // Scene values.
  eng::Ref<eng::GameObject> Camera;
  eng::Ref<eng::GameObject> WaterTub;  // camera viewpoint over the tub
  eng::Ref<eng::GameObject> FoodTub;   // camera viewpoint over the food machine
  // The camera spot on the unicorn; its parent carries the unicorn's
  // animation controller and Stable_UnicornController.
  eng::Ref<eng::GameObject> Player;
  eng::Ref<eng::GameObject> WaterTubObj;  // "Water_Tub_and_Pump"
  eng::Ref<eng::GameObject> FoodTubObj;   // "Unicorn_Food_Machine"
  eng::Ref<eng::GameObject> Water;        // the surfaces that rise
  eng::Ref<eng::GameObject> Food;

  CamState CurrentCameraState = CamState::ChaseWater;

  void Awake() override;
  void Update() override;

  void WaterEffect();
  // Starts a machine pouring: its "Play" bool and its sound.
  void StartPouring(eng::GameObject* machine);
  void RiseTheWater();
  void RiseTheFood();

  // The unicorn's controller, through `Player`'s parent.
  Stable_UnicornController* Unicorn() const;
  // The stored switch mutes the tubs and the unicorn alike.
  static bool SoundEffectsOff();
  // The camera state as a number, for scripted checks.
  int CameraState() { return static_cast<int>(CurrentCameraState); }

 private:
  void FlyTo(eng::GameObject* viewpoint, eng::GameObject* arrivalButton);
  void FollowUnicornTo(eng::GameObject* goal);
  void TurnCameraToward(eng::GameObject& target);
  void Rise(eng::GameObject* surface, float height);
};
