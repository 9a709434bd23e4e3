// A throw target: the first object tagged "ball" that lands in it is
// caught and held. A catch may grow a crop field (through `onMyEvent`,
// which each enabled target connects to the farm's crop rows),
// scare off crows, and counts toward the objective bar. With a fertiliser
// sequence the next sack is handed out until the last is caught; without
// one the first catch wins.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ActionList.h"

namespace eng {
class GameObject;
class Particles;
class World;
struct Template;
}  // namespace eng

class BallLauncher;
class FertilizersManager;

class CatchObject : public eng::Component {
  HB_COMPONENT(CatchObject)

 public:
  using m_MyEvent = eng::ActionList<int>;
  // The event every catch target of a world shares, carrying the field
  // number; each world has its own, so a catch never feeds another world's
  // fields.
  static m_MyEvent& onMyEvent(eng::World& world);

  eng::Ref<FertilizersManager> fertilizersManager;
  const eng::Template* hitvfx = nullptr;
  eng::Ref<BallLauncher> ballLauncher;
  eng::Ref<eng::GameObject> CatchSpot;
  const eng::Template* DisplayOnTrigger = nullptr;
  eng::Ref<eng::GameObject> DisplaySpot;
  std::string sound;
  eng::Ref<eng::GameObject> ToActive;
  bool caught = false;
  bool CropsGrow = false;
  int FieldNum = 0;
  eng::Ref<eng::Particles> Crows;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Seq Completion();
  int subscription_ = 0;
};
