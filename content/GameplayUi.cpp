#include "content/GameplayUi.h"

#include "core/TextTranslator.h"

#include "platform/engine/World.h"

namespace ui {

eng::Canvas* MakeCanvas(eng::GameObject& root, int sortingOrder) {
  auto* c = root.AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

eng::GameObject* Rect(eng::GameObject& parent, const std::string& name, const Place& place) {
  eng::GameObject* o = parent.world().CreateObject(name, &parent.transform());
  auto* r = o->AddComponent<eng::UIRect>();
  r->anchorMin = place.anchorMin;
  r->anchorMax = place.anchorMax;
  r->anchoredPosition = place.position;
  r->sizeDelta = place.size;
  return o;
}

eng::Image* Picture(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                    const std::string& sprite) {
  auto* img = Rect(parent, name, place)->AddComponent<eng::Image>();
  img->color = color;
  img->sprite = sprite;
  return img;
}

eng::Image* FillBar(eng::GameObject& parent, const std::string& name, const Place& place, eng::Color color,
                    float fill) {
  eng::Image* img = Picture(parent, name, place, color);
  img->type = eng::ImageType::Filled;
  img->fillMethod = eng::FillMethod::Horizontal;
  img->SetFillAmount(fill);
  img->raycastTarget = false;
  return img;
}

eng::Text* Label(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                 int fontSize) {
  auto* t = Rect(parent, name, place)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

eng::Button* Push(eng::GameObject& parent, const std::string& name, const Place& place, const std::string& caption,
                  eng::Color color, std::function<void()> onClick) {
  eng::Image* face = Picture(parent, name, place, color);
  auto* b = face->gameObject().AddComponent<eng::Button>();
  if (onClick) b->onClick.Add(b, std::move(onClick));  // a build-time wire lives with its button
  if (!caption.empty()) Label(face->gameObject(), "Caption", Fill(), caption, 24);
  return b;
}

eng::Text* Translate(eng::Text* label, const std::string& key) {
  label->gameObject().AddComponent<TextTranslator>()->key = key;
  return label;
}

eng::Button* Translate(eng::Button* button, const std::string& key) {
  Translate(button->gameObject().GetComponentInChildren<eng::Text>(true), key);
  return button;
}

}  // namespace ui
