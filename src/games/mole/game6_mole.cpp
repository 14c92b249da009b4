#include "games/mole/game6_mole.h"

#include <algorithm>

#include "games/kit/level_table.h"
#include "platform/audio/sound_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/tweens.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui.h"
#include "shell/game_helper.h"

namespace wumbly {

const MoleLevel& Game6_Mole::level() const {
  return levelsChecked_ ? moleLevelFor(GameHelper::DIFICULTAD) : kMoleOtherLevel;
}

void Game6_Mole::start() {
  audioSrc = object().get<SoundPlayer>();
  levelsChecked_ = levelsChecked(log(), "Game6_Mole", "the hard steps are played",
                                 [](std::string* why) { return checkMoleLevels(kMoleLevels, why); });
  // A scene with fewer holes plays with the holes it has.
  NUM_TOPOS = std::min(NUM_TOPOS, int(topos.size()));
  owner_.assign(std::size_t(std::max(0, NUM_TOPOS)), nullptr);
  invoke("loadTopo", 1.0, [this] { loadTopo(); });
  STOP_GAME = false;
}

SceneObject* Game6_Mole::part(int pos, const char* name) const {
  if (pos < 0 || pos >= NUM_TOPOS || !topos[std::size_t(pos)]) return nullptr;
  return topos[std::size_t(pos)]->find(name);
}

bool Game6_Mole::holeFree(int pos) const {
  for (const char* name : {"topo", "topotouch", "topofora"})
    if (SceneObject* o = part(pos, name); !o || o->activeSelf()) return false;
  return true;
}

void Game6_Mole::slide(SceneObject& topo, float from, float to, int millis, Ease ease) {
  // The key lets this move replace whatever an earlier mole of the hole left running.
  tweens().value(topo, from, to, Duration::realMillis(millis),
                 [&topo](float y) {
                   topo.rect().anchoredPosition.y = y;
                   cutAtRim(topo);
                 },
                 {"topoY", ease, {}});
}

void Game6_Mole::play(const SoundClip& clip) {
  if (audioSrc) audioSrc->playOneShot(clip, 1.0f);
}

void Game6_Mole::loadTopo() {
  // Drawn among the free holes only: with every hole busy this round brings
  // no mole, and the next call tries again, instead of searching forever.
  std::vector<int> free;
  for (int pos = 0; pos < NUM_TOPOS; ++pos)
    if (holeFree(pos)) free.push_back(pos);
  if (!free.empty()) {
    const int pos = free[std::size_t(random().range(0, int(free.size())))];
    startRoutine("showTopo", showTopo(pos));
  }
  invoke("loadTopo", random().range(0.2f, 2.0f), [this] { loadTopo(); });
}

Routine Game6_Mole::showTopo(int pos) {
  if (STOP_GAME) co_return;
  SceneObject* topo = part(pos, "topo");
  SceneObject* fora = part(pos, "topofora");
  SceneObject* touch = part(pos, "topotouch");
  if (!topo || !fora || !touch) co_return;
  auto mole = std::make_shared<Mole>();
  owner_[std::size_t(pos)] = mole;

  play(soundIsir);
  // The hole's parts are anchored at its pivot, so this local position is the anchored one.
  topo->rect().anchoredPosition = {0, kLow};
  cutAtRim(*topo);
  topo->setActive(true);
  slide(*topo, kLow, kHigh, 1000, Ease::EaseIn);
  co_await wait(1.0);

  fora->setActive(true);
  co_await wait(random().range(0.5f, 1.0f));

  fora->setActive(false);
  slide(*topo, kHigh, kLow, 500, Ease::EaseOut);
  co_await wait(0.5);

  topo->setActive(false);
  co_await wait(0.5);

  // Judged on this mole's own hit, so a newer mole in the same hole (it may
  // have come up since this one sank) neither spares nor costs this one.
  if (!mole->hit && progress_bar) progress_bar->setFillAmount(progress_bar->fillAmount() - level().missStep);
  if (owner_[std::size_t(pos)] == mole) {
    touch->setActive(false);
    owner_[std::size_t(pos)].reset();
  }
}

void Game6_Mole::onClickTopo(int numTopo) {
  if (STOP_GAME || numTopo < 0 || numTopo >= NUM_TOPOS) return;
  SceneObject* topo = part(numTopo, "topo");
  SceneObject* touch = part(numTopo, "topotouch");
  const std::shared_ptr<Mole>& mole = owner_[std::size_t(numTopo)];
  // Only a mole that is up can be hit: a press on an empty hole, or on a mole
  // already knocked, is neither a hit nor a miss.
  if (!topo || !touch || !topo->activeSelf() || !mole || mole->hit) return;
  mole->hit = true;

  play(soundColp);
  // The knocked mole shows where the mole was when the hammer met it.
  touch->rect().anchoredPosition.y = topo->rect().anchoredPosition.y;
  cutAtRim(*touch);
  topo->setActive(false);
  touch->setActive(true);
  if (auto* anim = touch->get<Animator>()) anim->play("Colp");

  if (!progress_bar) return;
  progress_bar->setFillAmount(progress_bar->fillAmount() + level().hitStep);
  if (progress_bar->fillAmount() >= 1) {
    STOP_GAME = true;
    play(soundComplete);
    startRoutine("openWinLayer", openWinLayer(2.0f));
  }
}

Routine Game6_Mole::openWinLayer(float time) {
  co_await wait(time);
  if (WinLayer) WinLayer->setActive(true);
}

}  // namespace wumbly
