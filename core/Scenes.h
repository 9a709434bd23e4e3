// The game's scenes by their build index: the one list that scene loads
// and scene registration both read.
#pragma once

namespace scenes {
constexpr int kStart = 0;  // configuration fetch and ad service start-up
constexpr int kMenu = 1;
constexpr int kGameplay = 2;
constexpr int kStable = 3;
constexpr int kCount = 4;
}  // namespace scenes
