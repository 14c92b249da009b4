#pragma once
// Every key the app keeps in the settings store, with the value a read falls
// back to when the key was never written. Nothing else is stored.
#include <array>

namespace wumbly {

struct SettingKey {
  const char* key;
  int fallback;
};

namespace settings_keys {
inline constexpr SettingKey LANGUAGE{"LANGUAGE", 1};                  // 1 English, 2 Spanish, 3 Portuguese
inline constexpr SettingKey DIFICULTAD{"DIFICULTAD", 1};              // 1 easy, 2 medium, 3 hard
inline constexpr SettingKey RATE_COUNT{"RATE_COUNT", 0};              // main-menu starts so far
inline constexpr SettingKey GDPR_ACCEPTED{"GDPR_ACCEPTED", 2};        // 2 not asked, 1 accepted, 0 refused
inline constexpr SettingKey GAME9_RELACIONAR{"GAME9_RELACIONAR", 1};  // matching game level
inline constexpr SettingKey GAME12_DOTS{"GAME12_DOTS", 1};            // connect-the-dots level
// A lock overlay stores 1 under its own key once its video was watched.
inline constexpr int LOCK_FALLBACK = 0;

inline constexpr std::array<SettingKey, 6> FIXED{LANGUAGE,      DIFICULTAD,       RATE_COUNT,
                                                 GDPR_ACCEPTED, GAME9_RELACIONAR, GAME12_DOTS};
}  // namespace settings_keys

}  // namespace wumbly
