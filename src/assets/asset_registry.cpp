/*
 * Keeps two sets of maps: recipes by name, and the results made from them. A lookup tries the kept
 * results first, runs the recipe only when there is none, and stores what came out. The
 * constructor registers the app's pictures, synthesized clips and spoken clips, and later add
 * calls go through the same methods. Pictures have a third place, `shown_`, whose weak references
 * let `picture` take back one that was let go of while a scene still holds it.
 */
#include "assets/asset_registry.h"

#include <sstream>

#include "assets/app_pictures.h"
#include "assets/spoken_clips.h"
#include "assets/synth.h"
#include "assets/wav_reader.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/io/resource_path.h"

namespace wumbly {

AssetRegistry::AssetRegistry(std::filesystem::path resourceDir, TextRasterizer* text, Log* log)
    : dir_(std::move(resourceDir)), text_(text), log_(log) {
  for (PictureRecipe& r : appPictureRecipes(text)) addPicture(std::move(r));
  // The name is captured by value because the clip is synthesized at some later lookup, when this
  // loop's variable is gone.
  for (const std::string& name : synthClipNames()) addClip(name, [name] { return synthClip(name); });
  for (const std::string& name : spokenClipNames()) addBakedClip(name);
}

SoundClip AssetRegistry::readBaked(const std::string& name, const std::function<SoundClip()>& standIn) {
  const std::filesystem::path wav = dir_ / (name + ".wav");
  std::error_code ec;
  const bool baked = std::filesystem::exists(wav, ec);
  if (!baked && std::filesystem::exists(dir_ / (name + ".ogg"), ec)) {
    auto pending = std::make_shared<ClipData>();
    pending->name = name;
    pending->pending = true;
    return pending;
  }
  std::string why;
  std::optional<ClipData> clip;
  if (baked || !standIn) clip = readWavFile(wav, name, &why);
  if (clip) return std::make_shared<ClipData>(std::move(*clip));
  if (standIn) return standIn();
  missing("sound", name, why);
  return nullptr;
}

void AssetRegistry::addPicture(PictureRecipe recipe) {
  // Checked before the recipe is stored below, so a replaced name keeps its place in the order and
  // is listed once.
  if (!pictureRecipes_.count(recipe.name)) pictureOrder_.push_back(recipe.name);
  pictures_.erase(recipe.name);
  pictureRecipes_[recipe.name] = std::move(recipe.make);
}

void AssetRegistry::addClip(std::string name, std::function<SoundClip()> make) {
  if (!clipRecipes_.count(name)) clipOrder_.push_back(name);
  // Drops the clip made by an earlier recipe, so the next lookup goes through the new one.
  clips_.erase(name);
  clipRecipes_[name] = {std::move(make), true};
}

void AssetRegistry::addBakedClip(std::string name, std::function<SoundClip()> standIn) {
  if (!clipRecipes_.count(name)) clipOrder_.push_back(name);
  clips_.erase(name);
  clipRecipes_[name] = {std::move(standIn), false};
}

std::vector<std::string> AssetRegistry::madeClipNames() const {
  std::vector<std::string> names;
  for (const std::string& name : clipOrder_)
    if (clipRecipes_.at(name).madeHere) names.push_back(name);
  return names;
}

SoundClip AssetRegistry::makeClip(const std::string& name) const {
  const auto it = clipRecipes_.find(name);
  return it != clipRecipes_.end() && it->second.madeHere ? it->second.make() : nullptr;
}

void AssetRegistry::addTemplate(std::string name, TemplateBuilder build) {
  templates_[name] = std::move(build);
}

std::vector<std::string> AssetRegistry::pictureNames() const {
  return pictureOrder_;
}
std::vector<std::string> AssetRegistry::clipNames() const {
  return clipOrder_;
}

std::size_t AssetRegistry::pictureBytes() const {
  std::size_t n = 0;
  for (const auto& [name, p] : pictures_)
    if (p) n += p->rgba.size();
  // A picture is either in `pictures_` or in `shown_`, as each move between them erases the old
  // entry, so nothing is counted twice.
  for (const auto& [name, weak] : shown_)
    if (PictureRef p = weak.lock()) n += p->rgba.size();
  return n;
}

std::size_t AssetRegistry::clipBytes() const {
  std::size_t n = 0;
  for (const auto& [name, c] : clips_)
    if (c) n += c->samples.size() * sizeof(float);
  return n;
}

void AssetRegistry::missing(const std::string& kind, const std::string& path, const std::string& why) {
  // The kind is part of the key, so a picture and a sound of the same name are each reported once.
  if (!reported_.insert(kind + "\n" + path).second || !log_) return;
  log_->write("assets: no " + kind + " \"" + path + "\"" + (why.empty() ? "" : " (" + why + ")"));
}

PictureRef AssetRegistry::picture(const std::string& path) {
  if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
  if (auto it = shown_.find(path); it != shown_.end()) {
    PictureRef alive = it->second.lock();
    // The entry goes either way: a living picture moves back to `pictures_`, and a dead one has to
    // be read or drawn again.
    shown_.erase(it);
    if (alive) return pictures_[path] = alive;
  }
  auto recipe = pictureRecipes_.find(path);
  if (recipe == pictureRecipes_.end()) {
    missing("picture", path);
    return nullptr;
  }
  // Asked only once a recipe is known, so a stored file alone does not make a name available.
  if (disk_) {
    if (PictureRef stored = disk_->load(path)) {
      ++read_;
      return pictures_[path] = stored;
    }
  }
  PictureRef p = recipe->second();
  ++drawn_;
  if (!p) missing("picture", path, "could not be drawn");
  // Stored under the name it was asked by: the file is found by that name.
  if (p && disk_ && p->name == path) disk_->save(*p);
  // A null result is kept too, so a picture that could not be drawn is not tried again at each
  // lookup.
  return pictures_[path] = p;
}

void AssetRegistry::releaseUnused() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    // A missing picture stays known as missing: it holds no memory and is
    // reported once.
    if (!it->second) {
      ++it;
      continue;
    }
    // A count above 1 means somebody besides this map holds the picture. The weak reference must
    // be taken before the erase below, which may free it.
    if (it->second.use_count() > 1) shown_[it->first] = it->second;
    it = pictures_.erase(it);
  }
  std::erase_if(shown_, [](const auto& kv) { return kv.second.expired(); });
  // Clips nothing plays or holds go too; they are read or made again when
  // asked for (a game's words and notes are megabytes of samples).
  std::erase_if(clips_, [](const auto& kv) { return kv.second && kv.second.use_count() == 1; });
}

void AssetRegistry::letGo(const std::string& path) {
  auto it = pictures_.find(path);
  if (it == pictures_.end() || !it->second) return;
  // If nobody else holds the picture, the erase below frees it and this entry stays expired until
  // the next lookup or `releaseUnused` removes it.
  shown_[path] = it->second;
  pictures_.erase(it);
}

SoundClip AssetRegistry::clip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  SoundClip made;
  auto recipe = clipRecipes_.find(path);
  if (recipe != clipRecipes_.end()) {
    made = readBaked(path, recipe->second.make);
  } else if (std::error_code ec;
             insideResourceDir(path) && (std::filesystem::exists(dir_ / (path + ".wav"), ec) ||
                                         std::filesystem::exists(dir_ / (path + ".ogg"), ec))) {
    // Baked clips a game adds to the word list before the code knows their names.
    made = readBaked(path, {});
  } else {
    missing("sound", path);
  }
  // A pending clip is not kept: the next lookup looks for its file again.
  if (made && made->pending) return made;
  // Null is kept as well, and `releaseUnused` leaves it, so a missing clip is not searched for
  // again until its name is registered anew.
  return clips_[path] = made;
}

SceneObject* AssetRegistry::loadTemplate(Engine& engine, const std::string& path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    missing("template", path);
    return nullptr;
  }
  // Each call builds a new object. It is handed out by address, so the builder must return one
  // that outlives this call.
  SceneObject& root = it->second(engine);
  root.setActive(false);
  return &root;
}

}  // namespace wumbly
