// The roster tab of the unicorn screen and its start button: a unicorn is
// previewed by a tap, bought with gems and selected; starting spends one
// energy bit and loads the gameplay scene.
//
// Stored keys: "SKINS" + unicorn number (1 = owned; unicorn 0 always is)
// and "CHARACTERLOCK" (the selected unicorn).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class MeshRenderer;
class ScrollStrip;
class Text;
struct Template;
}  // namespace eng

class CharacterSelection : public eng::Component {
  HB_COMPONENT(CharacterSelection)

 public:
  // Scene values. The per-unicorn lists have one entry per unicorn; the
  // selection marks fix the roster size. The pointers are children of the
  // unicorn screen's template, built and destroyed with it, so raw pointers
  // are safe; `vfx` is a template of the resources, which outlast the world.
  eng::Button* StartLevel = nullptr;  // the start button during the first tutorial
  eng::Button* Tut = nullptr;         // the start button afterwards
  eng::GameObject* Pointer = nullptr;
  std::vector<int> prices;
  std::vector<eng::Text*> pricesText;
  std::vector<eng::GameObject*> Buys;
  std::vector<eng::GameObject*> Gems;
  std::vector<eng::GameObject*> SelectedButtons;
  std::vector<eng::Text*> Unlocked;
  const eng::Template* vfx = nullptr;
  eng::Animator* anim = nullptr;      // the preview unicorn's
  eng::MeshRenderer* body = nullptr;  // the preview unicorn's body
  std::vector<std::string> skins;     // body texture per unicorn
  // Coat colour per unicorn: our textures are patterns only, the coat
  // colour goes with them.
  std::vector<eng::Color> skinColors;
  eng::GameObject* StartGameLock = nullptr;
  std::vector<eng::Image*> HeaderButtons;
  std::string Normal, Selected;  // tab sprites
  eng::ScrollStrip* bar = nullptr;

  // Run-time state.
  int current = 0;        // the unicorn under preview
  bool starting = false;  // Start spent its bit; the level is on its way
  bool levelLoading = false;

  static bool IsOwned(int unicorn);
  // The stored selection when it names a unicorn of a roster of `size`,
  // else unicorn 0 (a corrupt save must not index past the roster).
  static int SelectedUnicorn(int size);

  void Start() override;
  // Leaving after Start spent its bit but before the level loads gives the
  // bit back.
  void OnDestroy() override;

  void ChangeSkin(int a);
  void BuySkin();
  void LetsStart();
  void LetsBack();
  // Highlights the tapped tab button (its index in HeaderButtons).
  void buttonClicked(int tab);
  void UnlockAllItems();
  // The preview body shows the selected unicorn's look.
  void ShowSelectedBody();

 private:
  int RosterSize() const { return static_cast<int>(SelectedButtons.size()); }
  void LayoutRoster();
  void SetBody(int unicorn);
  void SelectUnicorn(int unicorn);
  eng::Seq StarGamePlay();
  void LetsSwitch();
};
