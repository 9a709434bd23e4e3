// The crop rows of the farm fields: a ball that lands in a field makes its
// row grow to full size over a second (field 0 corn, 1 carrots, 2
// cabbages; any other field nothing). The level controller holds the
// level's one crop store, which the catch targets connect to.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace eng {
class Transform;
}

class VegListStore : public eng::Component {
  HB_COMPONENT(VegListStore)

 public:
  std::vector<eng::Ref<eng::GameObject>> Corns, Pumpkins, Cabages, Carrots;
  float CornMaxSizeY = 1, PumpkinsMaxSizeY = 1, CabagesMaxSizeY = 1, CarrotsMaxSizeY = 1;

  // Registers itself as the level's crop rows.
  void Awake() override;
  void GrowCorns(int a);
};
