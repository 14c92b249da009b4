// Pictures kept on disk read back exactly, and a damaged file is never
// shown: it is removed and the picture drawn again.
#include "platform/io/picture_disk_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "assets/asset_registry.h"

namespace wumbly {
namespace {

namespace fs = std::filesystem;

// Flat runs, a clear background and a noisy patch: every kind of token.
Picture sample(const std::string& name) {
  // The name has no effect on the pixels, so tests may compare any stored sample with sample("x").
  // Columns 0 to 9 stay as the constructor left them, 10 to 25 are one flat colour and 26 to 36
  // are noisy.
  Picture p(name, 37, 23);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* px = p.pixel(x, y);
      if (x < 10) continue;  // clear
      const bool noisy = x > 25;
      // The cast keeps the low byte: at x 30, y 10 the sum is 1220, stored as 196. Neighbouring
      // pixels therefore differ and do not form runs.
      px[0] = noisy ? std::uint8_t(x * 37 + y * 11) : 200;
      px[1] = noisy ? std::uint8_t(x * y) : 30;
      px[2] = 90;
      px[3] = noisy ? std::uint8_t(255 - x) : 255;
    }
  return p;
}

class PictureDiskCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests running side by side do not share a folder. It
    // is cleared before use as well as after, in case an earlier run ended without its TearDown.
    dir_ = fs::temp_directory_path() /
           ("wumbly_picture_cache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(PictureDiskCacheTest, APictureReadsBackPixelForPixelUnderItsName) {
  PictureDiskCache cache(dir_, "build1");
  const Picture p = sample("piano/1/5");
  ASSERT_TRUE(cache.save(p));
  EXPECT_EQ(cache.fileFor("piano/1/5").parent_path(), dir_ / "build1") << "slashes stay out of the file name";
  PictureRef back = cache.load("piano/1/5");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "piano/1/5");
  EXPECT_EQ(back->width, p.width);
  EXPECT_EQ(back->height, p.height);
  EXPECT_EQ(back->rgba, p.rgba);
  EXPECT_FALSE(cache.load("piano/1/6")) << "never stored";
  // The second constructor argument names a subfolder, so an entry saved under one key is not
  // found under another.
  EXPECT_FALSE(PictureDiskCache(dir_, "build2").load("piano/1/5")) << "another build keeps its own";
}

TEST_F(PictureDiskCacheTest, ADamagedFileIsRemovedAndNeverShown) {
  PictureDiskCache cache(dir_, "b");
  const std::vector<std::uint8_t> good = PictureDiskCache::encode(sample("x"));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back(
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + long(good.size() / 2))});
  auto flipped = good;
  // The length and the header stay valid here, so load has to notice the damage from the content
  // itself.
  flipped[flipped.size() - 3] ^= 0x10;
  cases.push_back({"one pixel's bit flipped", flipped});
  auto longer = good;
  longer.push_back(0);
  cases.push_back({"a byte too many", longer});
  auto huge = good;
  huge[11] = 0x7f;  // width over the limit
  cases.push_back({"an impossible size", huge});
  for (const Case& c : cases) {
    const fs::path file = cache.fileFor("x");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
    EXPECT_FALSE(cache.load("x")) << c.what;
    EXPECT_FALSE(fs::exists(file)) << c.what << ": removed";
  }
}

// An entry that is not a regular file of a size ours can have neither hangs
// the game nor fills its memory: it is passed over at once, removed, and the
// picture drawn again replaces it.
TEST_F(PictureDiskCacheTest, AnEntryThatIsNotASaneFileIsPassedOverAndReplaced) {
  PictureDiskCache cache(dir_, "b");
  struct Case {
    const char* what;
    // Puts the obstacle at the exact path where the cache expects its entry.
    std::function<void(const fs::path&)> make;
  };
  // The folder has a child because a plain remove fails on a directory that is not empty.
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a sparse file of 64 GB",
       [](const fs::path& f) {
         std::vector<std::uint8_t> bytes = PictureDiskCache::encode(sample("x"));
         // The header is 32 bytes and holds the payload length, so the claimed length and the real
         // file size agree; a mere comparison of the two would let this file through.
         const std::uint64_t payload = (std::uint64_t(64) << 30) - 32;
         // Writes the length low byte first into bytes 16 to 23: 64 GiB less 32 becomes E0 FF FF
         // FF 0F 00 00 00.
         for (int i = 0; i < 8; ++i) bytes[16 + i] = std::uint8_t(payload >> (8 * i));
         // Only the header is written; the resize then extends the file with a hole, which takes
         // almost no disk space.
         std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 32);
         fs::resize_file(f, std::uintmax_t(64) << 30);
       }},
      {"more pixels than any picture of ours, in a few bytes",
       [](const fs::path& f) {
         // One column more than 4096 by 4096. A blank picture packs into under 64 bytes, so the
         // file's size gives no hint of the memory its pixels would take.
         const std::vector<std::uint8_t> bytes = PictureDiskCache::encode(Picture("x", 4097, 4096));
         ASSERT_LT(bytes.size(), 64u);
         std::ofstream(f, std::ios::binary)
             .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
       }},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
  };
  const Picture p = sample("x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = cache.fileFor("x");
    // An ASSERT that fails inside `make` leaves only that lambda, and the loop goes on with the
    // checks below.
    c.make(file);
    EXPECT_FALSE(cache.load("x"));
    // symlink_status looks at the entry itself; plain exists would follow a link and answer for
    // its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "removed";
    EXPECT_TRUE(fs::exists("/dev/zero")) << "a link is removed, not what it leads to";
    ASSERT_TRUE(cache.save(p));
    PictureRef back = cache.load("x");
    ASSERT_TRUE(back) << "drawn again and kept in its place";
    EXPECT_EQ(back->rgba, p.rgba);
    // Clears the name for the next case, as making a link or a FIFO fails where an entry already
    // exists.
    fs::remove(file);
  }
}

// What the build baked is read when the user's folder lacks it, under the
// same key only; the user's own file comes first, and a damaged baked file
// is passed over (drawn again) but left alone: it is not the user's to remove.
TEST_F(PictureDiskCacheTest, ThePicturesTheBuildBakedAreReadBesideTheUsersOwn) {
  const fs::path baked = dir_ / "resources" / "pictures";
  PictureDiskCache(baked, "key1").save(sample("baked"));
  // Three versions of the same picture: the baked one differs from the plain sample in byte 0 and
  // the user's in byte 1, so the comparison below shows which file was read.
  Picture own = sample("own");
  own.rgba[0] ^= 1;
  PictureDiskCache(baked, "key1").save(own);
  // The third argument is the baked folder, searched under the same key when the user's folder has
  // no entry.
  const PictureDiskCache cache(dir_ / "user", "key1", baked);
  Picture mine = sample("own");
  mine.rgba[1] ^= 1;
  ASSERT_TRUE(cache.save(mine));
  PictureRef p = cache.load("baked");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->rgba, sample("x").rgba);
  p = cache.load("own");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->rgba, mine.rgba) << "the user's file first";
  EXPECT_FALSE(PictureDiskCache(dir_ / "user", "key2", baked).load("baked")) << "other drawing code";
  const fs::path damaged = PictureDiskCache(baked, "key1").fileFor("baked");
  std::ofstream(damaged, std::ios::binary | std::ios::trunc) << "junk";
  // This also shows that the earlier load left no copy of the baked picture in the user's folder,
  // or it would be found now.
  EXPECT_FALSE(cache.load("baked"));
  EXPECT_TRUE(fs::exists(damaged));
  EXPECT_FALSE(PictureDiskCache::recipesStamp().empty());
}

TEST_F(PictureDiskCacheTest, TheRegistryDrawsAPictureOnceAcrossRunsAndAgainWhenItsFileIsDamaged) {
  int draws = 0;
  auto run = [&] {
    // Each run makes a new registry, so no picture is carried over in memory and only the files on
    // disk link one run to the next.
    AssetRegistry assets(dir_ / "res", nullptr, nullptr);
    assets.addPicture({"test/drawn", [&draws] {
                         ++draws;
                         return PictureRef(std::make_shared<Picture>(sample("test/drawn")));
                       }});
    assets.setDiskCache(std::make_unique<PictureDiskCache>(dir_ / "cache", "b"));
    PictureRef p = assets.picture("test/drawn");
    EXPECT_TRUE(p && p->rgba == sample("x").rgba);
  };
  run();
  run();
  EXPECT_EQ(draws, 1) << "the second run reads the file";
  // Overwrites the entry at the path the registry's own cache uses, which is why folder and key
  // must match those in `run`.
  std::ofstream(PictureDiskCache(dir_ / "cache", "b").fileFor("test/drawn"), std::ios::binary) << "junk";
  run();
  EXPECT_EQ(draws, 2) << "a damaged file is drawn again";
  run();
  EXPECT_EQ(draws, 2) << "and stored again";
}

TEST_F(PictureDiskCacheTest, PicturesAndClipsNoSceneHoldsAreLetGoAndThoseStillHeldAreFoundAgain) {
  int draws = 0;
  AssetRegistry assets(dir_, nullptr, nullptr);
  for (const char* name : {"a", "b"})
    assets.addPicture({name, [&draws, name] {
                         ++draws;
                         return PictureRef(std::make_shared<Picture>(name, 64, 64));
                       }});
  // `shown` keeps a reference to "a", while the result for "b" is dropped at once and leaves the
  // registry as its only holder. releaseUnused therefore frees "b" alone, and 64 x 64 x 4 = 16384
  // bytes remain.
  PictureRef shown = assets.picture("a");
  assets.picture("b");
  assets.releaseUnused();
  EXPECT_EQ(assets.pictureBytes(), 64u * 64 * 4) << "only what is still shown is counted";
  EXPECT_EQ(assets.picture("a"), shown) << "the same picture while someone shows it";
  // One draw each for "a" and "b"; asking for "a" again added none.
  EXPECT_EQ(draws, 2);
  assets.picture("b");
  EXPECT_EQ(draws, 3) << "without a disk cache, a picture let go is drawn again";

  int clipsMade = 0;
  for (const char* name : {"held", "loose"})
    assets.addClip(name, [&clipsMade, name] {
      ++clipsMade;
      auto c = std::make_shared<ClipData>();
      c->name = name;
      c->samples.assign(100, 0.1f);
      return SoundClip(c);
    });
  const SoundClip held = assets.clip("held");
  assets.clip("loose");
  assets.releaseUnused();
  EXPECT_EQ(assets.clip("held"), held) << "a clip a player holds stays";
  assets.clip("loose");
  // One for "held" and two for "loose", which was let go in between.
  EXPECT_EQ(clipsMade, 3) << "a clip nothing holds is made again when asked for";
}

}  // namespace
}  // namespace wumbly
