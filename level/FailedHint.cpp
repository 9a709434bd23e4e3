/*
 * Keys the label's TextTranslator, added if the object has none, with the level's failure
 * statement, or with kGeneral when HasText finds no text for it.
 */
#include "level/FailedHint.h"

#include "core/GameMultiLang.h"
#include "core/TextTranslator.h"
#include "level/GameManagerScript.h"
#include "platform/engine/GameObject.h"

void FailedHint::Awake() {
  GameManagerScript* level = world().Get<GameManagerScript>();
  const std::string statement = level ? level->FailedStatement() : "";
  auto* words = gameObject().GetComponent<TextTranslator>();
  if (!words) words = gameObject().AddComponent<TextTranslator>();
  words->SetKey(GameMultiLang::HasText(world(), statement) ? statement : kGeneral);
}
