#pragma once
// Every key the shell keeps in the settings store, with the value a read falls
// back to when the key was never written. A game declares its own keys in its
// GameModule, and a locked slot its key in its menu entry; nothing else is stored.
#include <array>

namespace wumbly {

struct SettingKey {
  const char* key;
  int fallback;
};

namespace settings_keys {
inline constexpr SettingKey LANGUAGE{"LANGUAGE", 1};            // 1 English, 2 Spanish, 3 Portuguese
inline constexpr SettingKey DIFICULTAD{"DIFICULTAD", 1};        // 1 easy, 2 medium, 3 hard
inline constexpr SettingKey RATE_COUNT{"RATE_COUNT", 0};        // main-menu starts so far
inline constexpr SettingKey GDPR_ACCEPTED{"GDPR_ACCEPTED", 2};  // 2 not asked, 1 accepted, 0 refused
// A lock overlay stores 1 under its own key once its video was watched.
inline constexpr int LOCK_FALLBACK = 0;

inline constexpr std::array<SettingKey, 4> FIXED{LANGUAGE, DIFICULTAD, RATE_COUNT, GDPR_ACCEPTED};
}  // namespace settings_keys

}  // namespace wumbly
