// Small builders for the screens the gameplay content lays out: a rect on
// a canvas, an image, a label and a button, each a child object.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Widgets.h"

namespace ui {

// Anchors and size of a rect, in canvas units of a 1280 x 720 reference.
struct Place {
  eng::Vec2 anchorMin{0.5f, 0.5f};
  eng::Vec2 anchorMax{0.5f, 0.5f};
  eng::Vec2 position;
  eng::Vec2 size{100, 100};
};

inline Place Centered(eng::Vec2 position, eng::Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
inline Place At(eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) { return {anchor, anchor, position, size}; }
inline Place Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }

eng::Canvas* MakeCanvas(eng::GameObject& root, int sortingOrder);
// The back key on this screen or dialog taps the first of `buttons` that
// can be tapped now; with none it does nothing, and never reaches what is
// under it (eng::BackAction).
eng::BackAction* BackKey(eng::GameObject& screen, std::initializer_list<eng::Button*> buttons = {});
eng::GameObject* Rect(eng::GameObject& parent, const std::string& name, const Place& place);
// An image or a label on a rect that already stands.
eng::Image* Paint(eng::GameObject& rect, eng::Color color, const std::string& sprite = "");
eng::Text* Write(eng::GameObject& rect, const std::string& text, int fontSize);
eng::Image* Picture(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                    const std::string& sprite = "");
// A picture that never catches a tap meant for what is under it.
eng::Image* Decoration(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                       const std::string& sprite = "");
// A horizontal fill bar starting at `fill`.
eng::Image* FillBar(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color, float fill);
eng::Text* Label(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                 int fontSize = 28);
// A button; a caption, when given, fills it.
eng::Button* Push(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& caption,
                  eng::Color color, std::function<void()> onClick, const std::string& sprite = "", int fontSize = 24);
// From its first showing on, a label (or a button's caption) shows the
// text of `key` in the player's language, its places filled by `args`. It
// is blank until then, so neither the key nor the English it was built
// with ever shows on a later screen.
eng::Text* Translate(eng::Text* label, const std::string& key, std::vector<std::string> args = {});
eng::Button* Translate(eng::Button* button, const std::string& key, std::vector<std::string> args = {});
// A label showing the text of `key` in the player's language.
eng::Text* TranslatedLabel(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& key,
                           int fontSize = 28);
// A button whose caption is the text of `key` in the player's language.
eng::Button* TranslatedPush(eng::GameObject& parent, const std::string& name, const Place& place,
                            const std::string& key, eng::Color color, std::function<void()> onClick,
                            const std::string& sprite = "", int fontSize = 24, std::vector<std::string> args = {});

}  // namespace ui
