/*
 * Checks small components of the player and of level objects: wings that follow the character's
 * animation, trampoline jumps, the speed slider, the magic effect, pickups and delayed removal.
 * Tests of single components build bare objects in a TestWorld and call or step them directly. The
 * Unicorn tests open a gameplay level through GameplayWorld and reach the parts through its
 * player. Many checks depend on frames or seconds run in between, since those components react as
 * the world advances.
 */
#include <gtest/gtest.h>

#include "level/HUDScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "player/DestroyAfterDelay.h"
#include "player/JumpOnTrampoline.h"
#include "player/WIngscontroller.h"
#include "player/playerItems.h"
#include "player/vPickupItem2.h"
#include "tests/support/GameplayWorld.h"

namespace {

// Reaches the pair without a number in its name. Neither lookup is checked, so the player must
// have that child with an animator on it.
eng::Animator& WingsOf(eng::GameObject& player) {
  return *player.transform().Find("Body/Wings")->gameObject().GetComponent<eng::Animator>();
}

TEST(Wings, FlapOnlyWhileTheCharacterIsAirborne) {
  TestWorld tw;
  eng::GameObject* body = tw.w().CreateObject("Body");
  auto* character = body->AddComponent<eng::Animator>();
  eng::GameObject* wingsObj = tw.w().CreateObject("Wings");
  auto* wingAnim = wingsObj->AddComponent<eng::Animator>();
  auto* wings = wingsObj->AddComponent<WIngscontroller>();

  wingAnim->SetBool("Jump", true);  // left alone without a character
  tw.Frames(2);
  EXPECT_TRUE(wingAnim->GetBool("Jump"));

  // From here on the wings' Jump is the opposite of the character's IsGrounded, renewed as frames
  // run.
  wings->parentAnimtor = character;
  character->SetBool("IsGrounded", true);
  tw.Frames(1);
  EXPECT_FALSE(wingAnim->GetBool("Jump"));
  character->SetBool("IsGrounded", false);
  tw.Frames(1);
  EXPECT_TRUE(wingAnim->GetBool("Jump"));
}

TEST(Unicorn, BuckingFlapsTheWingsAndSilencesTheVoice) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 2, 3);
  eng::GameObject& player = *gm.Player();
  auto* voice = player.GetComponent<eng::AudioSource>();
  voice->clip = "happyhorsevoice ";
  voice->Play();
  // Without this check, a voice that never started would pass as silenced further down.
  ASSERT_TRUE(voice->isPlaying());
  gm.PlayPlayerAnimation("For_the_buck");
  g.Frames(1);
  EXPECT_TRUE(WingsOf(player).GetBool("Jump"));
  EXPECT_FALSE(voice->isPlaying());
  g.Seconds(1.4);  // the buck is over
  EXPECT_EQ(player.GetComponent<eng::Animator>()->currentState(), "Idle");
  // The character is already idle; the wings get one more frame to follow it.
  g.Frames(1);
  EXPECT_FALSE(WingsOf(player).GetBool("Jump"));
}

TEST(Unicorn, EveryWornPairOfWingsFlapsInTheAir) {
  for (int n = 0; n < 4; ++n) {
    GameplayWorld g;
    // Written before Open so that the level starts with pair n chosen. Each round has a world of
    // its own, so no choice carries over.
    g.prefs.SetInt("Char_CustomizationWings" + std::to_string(n), 1);
    g.prefs.SetInt("Item_Wings", n);
    GameManagerScript& gm = g.Open(0, 2, 3);
    eng::GameObject& player = *gm.Player();
    // The first pair has no number: 0 gives Body/Wings, while 2 gives Body/Wings2.
    eng::Transform* worn = player.transform().Find(n == 0 ? "Body/Wings" : "Body/Wings" + std::to_string(n));
    ASSERT_NE(worn, nullptr) << n;
    g.Seconds(1);  // landed on the meadow
    ASSERT_TRUE(worn->gameObject().activeInHierarchy()) << n;
    auto* wings = worn->gameObject().GetComponent<eng::Animator>();
    ASSERT_NE(wings, nullptr) << n;
    EXPECT_FALSE(wings->GetBool("Jump")) << n;
    ASSERT_TRUE(JumpOnTrampoline(*player.GetComponent<eng::RigInput>())) << n;
    g.Frames(5);
    EXPECT_TRUE(wings->GetBool("Jump")) << n;
  }
}

TEST(Unicorn, TrampolineJumpNeedsTheKitsJumpConditionsAndCostsStamina) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 2, 3);
  g.Seconds(1);  // landed on the meadow
  auto& input = *gm.Player()->GetComponent<eng::RigInput>();
  auto& controller = *gm.Player()->GetComponent<eng::RigController>();
  ASSERT_TRUE(input.CanJump());
  // Kept to show that the jump costs something, without tying the test to an amount.
  const float stamina = controller.stamina;
  EXPECT_TRUE(JumpOnTrampoline(input));
  EXPECT_LT(controller.stamina, stamina);
  g.Frames(3);
  EXPECT_GT(gm.Player()->transform().position().y, 0.05f);
  EXPECT_FALSE(JumpOnTrampoline(input));  // in the air
}

TEST(Unicorn, TheSpeedSliderSetsTheRunningSpeed) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 2, 3);
  gm.Hud()->slider->SetValue(8.5f);
  EXPECT_FLOAT_EQ(gm.Player()->GetComponent<eng::RigMotor>()->freeRunSpeed, 8.5f);
}

TEST(Unicorn, MagicShowsAndHides) {
  GameplayWorld g;
  GameManagerScript& gm = g.Open(0, 2, 3);
  auto& items = *gm.Player()->GetComponent<playerItems>();
  items.StartMagic();
  EXPECT_TRUE(items.Magic->activeSelf());
  items.StopMagic();
  EXPECT_FALSE(items.Magic->activeSelf());
}

TEST(Pickup, VanishesWithItsSoundAndPlaysAgainIfTouchedTwice) {
  TestWorld tw;
  // The clip's length decides how long the touched gem stays. At 0.15 seconds it falls between the
  // two checks below, at 0.1 and 0.2.
  tw.clips.Add("singlecoin", {0.15f});
  eng::GameObject* gem = tw.w().CreateObject("Gem");
  auto* mesh = gem->AddComponent<eng::MeshRenderer>();
  gem->AddComponent<eng::AudioSource>();
  auto* pickup = gem->AddComponent<vPickupItem2>();
  eng::GameObject* player = tw.w().CreateObject("Player");
  player->tag = "Player";
  auto* touch = player->AddComponent<eng::SphereCollider>();
  eng::GameObject* rock = tw.w().CreateObject("Rock");
  auto* other = rock->AddComponent<eng::SphereCollider>();
  tw.Frames(1);

  pickup->OnTriggerEnter(*other);  // not the player
  EXPECT_TRUE(mesh->enabled());
  pickup->OnTriggerEnter(*touch);
  pickup->OnTriggerEnter(*touch);
  EXPECT_FALSE(mesh->enabled());
  // The second touch plays the sound again even though the mesh is already hidden.
  EXPECT_EQ(tw.events.OfType("clip").size(), 2u);
  tw.Seconds(0.1);
  EXPECT_NE(tw.w().Find("Gem"), nullptr);
  tw.Seconds(0.1);
  EXPECT_EQ(tw.w().Find("Gem"), nullptr);
}

TEST(DelayedRemoval, RemovesItsObjectAfterItsDelayInGameTime) {
  TestWorld tw;
  eng::GameObject* o = tw.w().CreateObject("Puff");
  o->AddComponent<DestroyAfterDelay>()->delay = 0.5f;
  tw.Seconds(0.45);
  EXPECT_NE(tw.w().Find("Puff"), nullptr);
  // At time scale 0 the following second adds nothing to the delay. Game time stays at 0.45 and
  // then reaches 0.55, past the 0.5 that was set.
  tw.w().time().SetTimeScale(0);
  tw.Seconds(1);
  EXPECT_NE(tw.w().Find("Puff"), nullptr);
  tw.w().time().SetTimeScale(1);
  tw.Seconds(0.1);
  EXPECT_EQ(tw.w().Find("Puff"), nullptr);
}

}  // namespace
