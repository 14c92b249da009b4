#pragma once
// Process-wide state shared by every scene, and the helpers games use to deal
// their boards. Scenes replace each other; these values (and the settings
// store) are what survives a scene change.
//
// The same class is also the parents' area's component (rate, more games,
// share, consent): the statics are the app's memory, an instance is that
// screen's buttons. Keeping both in one class means the consent answer the
// screen records and the flag the interstitial request reads are the same
// field, with no second copy to fall out of step.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/services/ad_network.h"

namespace wumbly {

class Device;
class Engine;
class SceneObject;
class Text;

class GameHelper : public ComponentOf<GameHelper> {
 public:
  // Maze control: 0 touch (drag the ball), 1 tilt.
  static inline int GAME_CONTROL = 0;
  // 1 English, 2 Spanish, 3 Portuguese.
  static inline int IDIOMA = 1;
  // 1 easy, 2 medium, 3 hard.
  static inline int DIFICULTAD = 1;
  static inline bool GDPR_ACCEPTED = true;
  // The main menu has not started yet in this process.
  static inline bool FIRST_TIME = true;

  static const std::string URL_ANDROID_MARKET_TOBBIN;
  static const std::string URL_ANDROID_MARKET_GAME;
  static const std::string URL_ANDROID_PLAYSTORE_GAME;
  // The app's own interstitial: its ad unit and the two test devices (build settings).
  static const std::string AD_UNIT_ID;
  static const std::string AD_TEST_DEVICE_1;
  static const std::string AD_TEST_DEVICE_2;
  static inline const std::string SHARE_title = "Wumbly";
  static inline const std::string SHARE_subject = "Tobbin games";

  // Forward Fisher-Yates over every index, the last included: draws exactly
  // n numbers, the i-th from [i, n).
  template <class T>
  static void RandomizeArray(std::vector<T>& array, Random& random) {
    const int n = int(array.size());
    for (int i = 0; i < n; ++i) {
      int r = random.range(i, n);
      std::swap(array[size_t(i)], array[size_t(r)]);
    }
  }

  // Fisher-Yates with the caller's generator, the last index not visited:
  // n - 1 draws. Returns the very array it was given.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& array, Random& rg) {
    const int n = int(array.size());
    for (int i = 0; i < n - 1; ++i) {
      int j = rg.range(i, n);
      std::swap(array[size_t(j)], array[size_t(i)]);
    }
    return array;
  }

  // Shows this app's page in the store.
  static void openLinkRate(Device& device);

  // Builds the app's interstitial request, non-personalised when consent was refused.
  static void RequestInterstitial(Engine& engine);
  // The interstitial is never displayed by the app; callers keep the hook,
  // and the count lets a caller's order of steps be checked.
  static void ShowIntestitial() { ++showRequests_; }
  static int interstitialShowsForTests() { return showRequests_; }
  // The interstitial of the last request (null before the first).
  static const InterstitialAd* interstitial() { return interstitial_.get(); }

  // --- The parents' area (an instance on that screen) ---

  // Button captions; language 1 keeps what the screen was built with.
  Text* txtRate = nullptr;
  Text* txtMoreGames = nullptr;
  Text* txtShare = nullptr;
  // The consent dialog.
  SceneObject* GDPRLayer = nullptr;
  // A short note shown after share put the address on the clipboard (desktop).
  SceneObject* txtShareCopied = nullptr;

  void openRate();
  void openLinkTobbin();
  void openLink(const std::string& socialLink);
  void shareGame();
  void openGDPRdialog();
  void closeGDPRdialog(bool acepta);

 protected:
  void start() override;

 private:
  static inline std::shared_ptr<InterstitialAd> interstitial_;
  static inline int showRequests_ = 0;
  // Back to the values of a fresh process (see platform/core/process_state.h).
  static const bool resetsWithProcess_;
};

}  // namespace wumbly
