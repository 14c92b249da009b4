#include "shell/language_caption.h"

#include "platform/core/scene_object.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"
#include "shell/settings_keys.h"

namespace wumbly {

void LanguageCaption::show() {
  // The stored language is read once: nothing on such a screen changes it.
  if (readsStoredLanguage && shown_ != 0) return;
  const int chosen = readsStoredLanguage
                         ? settings().getInt(settings_keys::LANGUAGE.key, settings_keys::LANGUAGE.fallback)
                         : GameHelper::IDIOMA;
  const int lan = chosen >= 1 && chosen <= 3 ? chosen : 1;
  if (lan == shown_) return;
  shown_ = lan;
  if (auto* t = object().get<Text>()) t->text = byLanguage[size_t(lan - 1)];
}

}  // namespace wumbly
