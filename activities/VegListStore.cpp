/*
 * Registers itself with the level's host on Awake, then turns a field number into a crop row and
 * its target size, which Grow hands to one tween per crop.
 */
#include "activities/VegListStore.h"

#include "level/ActivityHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "platform/util/Log.h"

namespace {
// x and y grow; z keeps its size unless `allAxes`.
void Grow(const std::vector<eng::Ref<eng::GameObject>>& row, float size, bool allAxes) {
  for (const auto& crop : row) {
    if (!crop) continue;
    // The current z becomes its own target: a crop at (1, 1, 0.5) grown to 2 without `allAxes`
    // ends at (2, 2, 0.5).
    const eng::Vec3 now = crop->transform().localScale();
    eng::tween::ScaleTo(*crop, {size, size, allAxes ? size : now.z}, 1,
                        {.ease = eng::Ease::Linear, .ignoreTimeScale = true});
  }
}
}  // namespace

void VegListStore::Awake() { ActivityHost::Of(world())->SetCropRows(this); }

void VegListStore::GrowCorns(int a) {
  world().log().Info("TriggerCorn");
  switch (a) {
    case 0:
      Grow(Corns, CornMaxSizeY, false);
      break;
    case 1:
      Grow(Carrots, CarrotsMaxSizeY, false);
      break;
    case 2:
      Grow(Cabages, CabagesMaxSizeY, true);
      break;
    default:
      break;
  }
}
