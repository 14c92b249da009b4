/*
 * Checks the language at start and on every update, but writes the text only when it changes.
 */
#include "shell/language_caption.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

void LanguageCaption::show() {
  const int lan = GameHelper::IDIOMA >= 1 && GameHelper::IDIOMA <= 3 ? GameHelper::IDIOMA : 1;
  // shown_ starts at 0, outside 1 to 3, so the first call always writes.
  if (lan == shown_) return;
  shown_ = lan;
  if (auto* t = object().get<Text>()) t->text = byLanguage[size_t(lan - 1)];
}

}  // namespace wumbly
