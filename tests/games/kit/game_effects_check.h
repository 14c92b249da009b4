#pragma once
// What every game's own effects must be: long enough to hear and short enough
// for the game's rhythm, at the loudness of the app's other clips, never
// clipped, and starting and ending at silence so nothing clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "assets/asset_registry.h"
#include "assets/loudness.h"

namespace wumbly::testing {

struct EffectLimit {
  const char* name;
  double longest;  // seconds
};

inline void expectCleanEffects(const std::function<void(AssetRegistry&)>& addAssets,
                               std::initializer_list<EffectLimit> effects) {
  AssetRegistry registry(WUMBLY_RESOURCE_DIR, nullptr, nullptr);
  addAssets(registry);
  for (const EffectLimit& c : effects) {
    SCOPED_TRACE(c.name);
    const SoundClip clip = registry.clip(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->seconds(), 0.1);
    EXPECT_LE(clip->seconds(), c.longest);
    EXPECT_EQ(clipLevelFault(clip->samples, clip->sampleRate, kClipLoudness), "");
    for (float v : clip->samples) ASSERT_TRUE(std::isfinite(v));
  }
}

}  // namespace wumbly::testing
