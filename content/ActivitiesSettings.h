// The settings of the duel and the tap-bar activities, one struct per
// activity, with an entry per episode: the first episode's is the
// tutorial curve, each later one asks more of the player.
#pragma once

#include <array>

#include "content/SettingsTable.h"
#include "core/GameConstants.h"

// The magic duel. The rival lands its strong attack every time, and the
// player's bar never drains, so the duel cannot be lost: a tougher rival
// takes more strong hits, and every answer it fires costs an energy bit.
struct BattleSettings {
  float rivalHealth = 100;  // three strong hits (40) or five weak ones (20)
  int LowerRange = 72;      // the rival's attack strength, drawn from here
  int UpperRange = 109;     // to here (excluded)
};

// Trampoline jumps: a press in the window earns 50 points, any other 20,
// and each costs 20 of the 100 stamina, so five presses are all there is.
struct TrampolineSettings {
  float maxHunger = 150;  // two good presses of five
  float syncTime = 0.5f;
  float repositonSpeed = 0.5f;
};

// Kicking the tree: 50 points a good kick, 30 another, five kicks of
// stamina.
struct KickTreeSettings {
  float maxHunger = 200;  // three good kicks of five
  float syncTime = 0.4f;
  float repositonSpeed = 0.02f;
};

// Horn magic: each tap pushes the needle up for `chargespeed`; the bar
// fills while it stays high and the stamina drains while it is off its
// rest.
struct HornMagicSettings {
  float fillspeed = 0.8f;
  float StaminaDrainSpeed = 0.45f;
  float chargespeed = 0.16f;  // ten frames: three taps a second keep the needle high
};

inline constexpr int kDuelAndTapLevels = GameConstants::Episodes;

inline constexpr std::array<BattleSettings, kDuelAndTapLevels> kBattle{{
    {},
    {.rivalHealth = 140},  // four strong hits or seven weak ones
    {.rivalHealth = 180},  // five or nine
}};
inline constexpr std::array<TrampolineSettings, kDuelAndTapLevels> kTrampoline{{
    {},
    {.maxHunger = 180},  // three good presses of five
    {.maxHunger = 200},  // four of five
}};
inline constexpr std::array<KickTreeSettings, kDuelAndTapLevels> kKickTree{{
    {},
    {.maxHunger = 220},  // four good kicks of five
    {.maxHunger = 240},  // all five
}};
inline constexpr std::array<HornMagicSettings, kDuelAndTapLevels> kHornMagic{{
    {},
    // Shorter pushes against a faster drain: three and a half taps a second,
    {.fillspeed = 0.7f, .StaminaDrainSpeed = 0.5f, .chargespeed = 0.12f},
    // then nearly five.
    {.fillspeed = 0.65f, .StaminaDrainSpeed = 0.55f, .chargespeed = 0.11f},  // seven frames
}};
