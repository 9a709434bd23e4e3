// The particle effects' recipes, so each kind of effect looks the same
// wherever it plays: every effect of the game is one of these.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace eng {
class GameObject;
class Particles;
}  // namespace eng

namespace fx {

// A burst of glowing sparks in two colours that falls away (hits, pops, puffs).
eng::Particles& Sparks(eng::GameObject& on, eng::Color a, eng::Color b, float size = 0.35f, int count = 28);
// Paper flakes in `colours` thrown up and fluttering down (celebrations).
eng::Particles& Confetti(eng::GameObject& on, const std::vector<eng::Color>& colours, int count = 70);
// A glow that keeps rising over an area of `radius` (the magic water).
eng::Particles& Mist(eng::GameObject& on, eng::Color colour, float radius);
// Drops or grains falling from a spout while it pours (the stable's water and food).
eng::Particles& Pour(eng::GameObject& on, eng::Color colour, bool flakes);
// Twinkles around a flying icon, in canvas units (the gem flight).
eng::Particles& Twinkle(eng::GameObject& on, eng::Color colour);

}  // namespace fx
