// The stable's HUD: the water button, the food button and slider, their
// tutorial hints, the progress bar shown while the unicorn drinks and eats,
// and the energy refill at the end. The counters live here and are not
// stored: entering the stable again starts over.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Seq.h"

namespace eng {
class Button;
class GameObject;
class Slider;
}  // namespace eng

class UniCornStableHudManager : public eng::Component {
  HB_COMPONENT(UniCornStableHudManager)

 public:
  // Scene values.
  eng::Ref<eng::Button> WaterButton;
  eng::Ref<eng::Button> FoodButton;
  eng::Ref<eng::Slider> FoodSlider;
  eng::Ref<eng::GameObject> SliderTutorial;
  eng::Ref<eng::GameObject> ButtonTutorail;
  eng::Ref<eng::GameObject> AdLabel;
  // Its first child's animation controller has "halffill" and "Restfullfill".
  eng::Ref<eng::GameObject> Slider;

  int WaterCount = 0;
  int FoodCount = 0;

  void Awake() override;
  void Update() override;

  void WaterClickListener();
  void PointerUpFood();
  void SliderListener(float value);
  void StaminaAD();
  void BacktoHome();
  void ShowFiller();
  void Complete();

  // Shows the progress bar and plays one of its fill states.
  void ShowProgress(const char* state);

 private:
  eng::Seq ShowBits();
  void DecayFoodSlider();
};
