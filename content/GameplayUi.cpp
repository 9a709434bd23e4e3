/*
 * Builds the child objects a screen is made of, with the later helpers resting on the earlier
 * ones. Rect makes the object and its place, Paint and Write put an image or a text on it, and the
 * picture, bar, label and button helpers combine these in one call. The returned pointers are
 * there to adjust or wire what was built; nothing here frees them. Translate works last, on a
 * label that already stands.
 */
#include "content/GameplayUi.h"

#include <utility>

#include "core/TextTranslator.h"
#include "platform/engine/World.h"

namespace ui {

eng::Canvas* MakeCanvas(eng::GameObject& root, int sortingOrder) {
  auto* c = root.AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

eng::BackAction* BackKey(eng::GameObject& screen, std::initializer_list<eng::Button*> buttons) {
  auto* back = screen.AddComponent<eng::BackAction>();
  for (eng::Button* b : buttons) back->buttons.emplace_back(b);
  return back;
}

eng::GameObject* Rect(eng::GameObject& parent, const std::string& name, const Place& place) {
  // The parent goes in at creation, so the new object already hangs under the rect its anchors are
  // measured against.
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = place.anchorMin;
  r->anchorMax = place.anchorMax;
  r->anchoredPosition = place.position;
  r->sizeDelta = place.size;
  return o;
}

eng::Image* Paint(eng::GameObject& rect, eng::Color color, const std::string& sprite) {
  auto* img = rect.AddComponent<eng::Image>();
  img->color = color;
  img->sprite = sprite;
  return img;
}

eng::Text* Write(eng::GameObject& rect, const std::string& text, int fontSize) {
  auto* t = rect.AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

eng::Image* Picture(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                    const std::string& sprite) {
  return Paint(*Rect(parent, name, place), color, sprite);
}

eng::Image* Decoration(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                       const std::string& sprite) {
  eng::Image* img = Picture(parent, name, place, color, sprite);
  img->raycastTarget = false;
  return img;
}

eng::Image* FillBar(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                    float fill) {
  // The fill amount is a share of the width: 0.25 paints a quarter of the bar. Like a Decoration,
  // the bar lets taps through.
  eng::Image* img = Picture(parent, name, place, color);
  img->type = eng::ImageType::Filled;
  img->fillMethod = eng::FillMethod::Horizontal;
  img->SetFillAmount(fill);
  img->raycastTarget = false;
  return img;
}

eng::Text* Label(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                 int fontSize) {
  return Write(*Rect(parent, name, place), text, fontSize);
}

eng::Button* Push(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& caption,
                  eng::Color color, std::function<void()> onClick, const std::string& sprite, int fontSize) {
  eng::Image* face = Picture(parent, name, place, color, sprite);
  auto* b = face->gameObject().AddComponent<eng::Button>();
  if (onClick) b->onClick.Add(b, std::move(onClick));  // a build-time wire lives with its button
  if (!caption.empty()) Label(face->gameObject(), "Caption", Fill(), caption, fontSize);
  return b;
}

eng::Text* Translate(eng::Text* label, const std::string& key, std::vector<std::string> args) {
  label->text.clear();
  // Adds a component on each call, so translate a label once; a second call would put another
  // translator beside the first instead of changing its key.
  auto* translator = label->gameObject().AddComponent<TextTranslator>();
  translator->key = key;
  translator->args = std::move(args);
  return label;
}

eng::Button* Translate(eng::Button* button, const std::string& key, std::vector<std::string> args) {
  // The text found below the button is used unchecked, so the button must have one. Push makes it
  // only when the caption is not empty.
  Translate(button->gameObject().GetComponentInChildren<eng::Text>(true), key, std::move(args));
  return button;
}

eng::Text* TranslatedLabel(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& key,
                           int fontSize) {
  return Translate(Label(parent, name, place, "", fontSize), key);
}

eng::Button* TranslatedPush(eng::GameObject& parent, const std::string& name, const Place& place,
                            const std::string& key, eng::Color color, std::function<void()> onClick,
                            const std::string& sprite, int fontSize, std::vector<std::string> args) {
  // The key goes in as the caption only so that Push creates a label; Translate then clears it. An
  // empty key would leave no label to translate.
  return Translate(Push(parent, name, place, key, color, std::move(onClick), sprite, fontSize), key, std::move(args));
}

}  // namespace ui
