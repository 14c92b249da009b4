#pragma once
// The app's resources by path: pictures drawn in code or taken from the emoji
// font, clips baked at build time as <resourceDir>/<path>.wav (spoken words,
// calls, notes, and the effects made in code), and scene-object templates
// that games register. Everything is made the first time it is asked for and kept;
// pictures are kept until `releaseUnused` lets go of those no scene holds,
// and with a disk cache a picture drawn once is read, not drawn, after that.
//
// A path nobody provides gives an empty result and one log line per path,
// however often it is asked for, so a game polling a missing clip does not
// flood the log. A baked clip still packed (<path>.ogg beside where its .wav
// will be: the page decodes them after the app has started) is not missing
// but pending: a clip without samples, marked so, and looked for again at
// the next lookup until its .wav is there (or its .ogg is gone without one).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/picture_recipe.h"
#include "platform/core/log.h"
#include "platform/io/picture_disk_cache.h"
#include "platform/render/text_rasterizer.h"
#include "platform/services/resources.h"

namespace wumbly {

class AssetRegistry : public Resources {
 public:
  // `text` (may be null) renders the emoji pictures; without it they are drawn
  // stand-ins. `log` (may be null) receives the missing-path lines.
  AssetRegistry(std::filesystem::path resourceDir, TextRasterizer* text, Log* log);
  // Recipes refer back to the registry that made them.
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;

  PictureRef picture(const std::string& path) override;
  SoundClip clip(const std::string& path) override;
  SceneObject* loadTemplate(Engine& engine, const std::string& path) override;

  // Every picture and clip this registry can provide, in a stable order.
  std::vector<std::string> pictureNames() const override;
  std::vector<std::string> clipNames() const;
  // What the pictures and clips made so far hold, in bytes of pixels and samples.
  std::size_t pictureBytes() const;
  std::size_t clipBytes() const;
  std::size_t picturesMade() const { return pictures_.size(); }
  // Pictures read from the disk cache instead of drawn, and drawn.
  std::size_t picturesRead() const { return read_; }
  std::size_t picturesDrawn() const { return drawn_; }

  // Pictures drawn by code are stored in `cache` and read from it from then on.
  void setDiskCache(std::unique_ptr<PictureDiskCache> cache) { disk_ = std::move(cache); }
  // Lets go of the pictures nothing else holds, and holds the rest only as
  // long as their users do (a scene's images), and of the clips nothing
  // holds: call after a scene load, so memory follows what the current scene
  // shows rather than every scene seen.
  void releaseUnused();
  // One picture held only as long as its users hold it, found again while it lives.
  void letGo(const std::string& path) override;

  // Games add their own assets. A later recipe with a taken name replaces the earlier one.
  void addPicture(PictureRecipe recipe);
  // A clip made in code. The build bakes it (tools/clips) into
  // <resourceDir>/<name>.wav and it is read from there, so no scene spends
  // its first frame synthesizing; `make` runs only where no file was baked
  // (or it cannot be read).
  void addClip(std::string name, std::function<SoundClip()> make);
  // A clip another bake makes (a word list, the soundfont's notes):
  // <resourceDir>/<name>.wav. `standIn`, when given, plays where that bake
  // made none; without one such a clip is missing.
  void addBakedClip(std::string name, std::function<SoundClip()> standIn = {});
  // The clips made in code, and one made afresh (not read): what the bake writes.
  std::vector<std::string> madeClipNames() const;
  SoundClip makeClip(const std::string& name) const;
  // Builds the template's root object (with its children and components) in `engine`.
  using TemplateBuilder = std::function<SceneObject&(Engine&)>;
  void addTemplate(std::string name, TemplateBuilder build);

  const std::filesystem::path& resourceDir() const { return dir_; }
  // Renders emoji for the pictures games add; may be null (drawn stand-ins then).
  TextRasterizer* text() const { return text_; }

 private:
  void missing(const std::string& kind, const std::string& path, const std::string& why = {});
  // The baked clip <resourceDir>/<name>.wav, pending while only its .ogg is
  // there; else what `standIn` makes, or null (and reported) without one.
  SoundClip readBaked(const std::string& name, const std::function<SoundClip()>& standIn);
  struct ClipRecipe {
    std::function<SoundClip()> make;  // may be empty: the bake's file or nothing
    bool madeHere = false;            // made in code (and baked by tools/clips)
  };

  std::filesystem::path dir_;
  TextRasterizer* text_;
  Log* log_;
  std::vector<std::string> pictureOrder_;
  std::map<std::string, std::function<PictureRef()>> pictureRecipes_;
  std::map<std::string, PictureRef> pictures_;
  // Pictures let go of but perhaps still shown: found again while they live.
  std::map<std::string, std::weak_ptr<const Picture>> shown_;
  std::unique_ptr<PictureDiskCache> disk_;
  std::size_t read_ = 0, drawn_ = 0;
  std::vector<std::string> clipOrder_;
  std::map<std::string, ClipRecipe> clipRecipes_;
  std::map<std::string, SoundClip> clips_;
  std::map<std::string, TemplateBuilder> templates_;
  std::set<std::string> reported_;
};

}  // namespace wumbly
