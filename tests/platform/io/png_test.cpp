/*
 * Checks the PNG encoder and decoder against each other and against files built by hand. Pictures
 * go through an encode and decode round trip, while a small builder writes signature, chunks and
 * CRCs itself, so a mistake shared by encoder and decoder cannot cancel out. For the builder,
 * pixel rows are filtered first and handed over as scanlines, which it compresses without
 * comparing them to the announced size; that lets the refusal tests make files that contradict
 * themselves yet carry correct CRCs. The header-only size reader is held to similar refusals.
 */
#include "platform/io/png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <random>

namespace wumbly {
namespace {

Picture sample(int w, int h) {
  Picture p("sample", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* px = p.pixel(x, y);
      // The sums run past 255 and below 0 on purpose-sized pictures and the cast keeps them modulo
      // 256: at x = 1, y = 0 green is -1, stored as 255. Alpha varies too, so a round trip that
      // dropped or premultiplied it would show.
      px[0] = std::uint8_t(x * 37 + y);
      px[1] = std::uint8_t(y * 91 - x);
      px[2] = std::uint8_t((x ^ y) * 13);
      px[3] = std::uint8_t(255 - x * y);
    }
  return p;
}

// A PNG assembled independently of encodePng, so the decoder is checked
// against the format rather than against our own encoder.
struct PngBuilder {
  PngBuilder(std::uint32_t w, std::uint32_t h) : width(w), height(h) {}
  std::uint32_t width, height;
  std::uint8_t depth = 8, colour = 6, interlace = 0;
  std::vector<std::uint8_t> scanlines;  // already filtered, filter byte first

  // PNG integers are big-endian, so the top byte goes first: 0x01020304 becomes 01 02 03 04.
  static void u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(std::uint8_t(v >> s));
  }
  // The length counts the data alone, while the CRC covers type and data but not the length.
  // `type` must have at least four characters, since exactly four are read.
  static void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    u32(out, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    u32(out, std::uint32_t(::crc32(0L, body.data(), uInt(body.size()))));
  }
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    u32(ihdr, width);
    u32(ihdr, height);
    // With the two sizes these five bytes make the 13 of an IHDR: depth, colour type, compression,
    // filter method, interlace.
    ihdr.insert(ihdr.end(), {depth, colour, 0, 0, interlace});
    chunk(out, "IHDR", ihdr);
    chunk(out, "tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'});  // ancillary: skipped
    // `size` goes in as the room available and comes back as the bytes written, hence the resize
    // below; leftover zeros would otherwise end up in the IDAT data.
    uLongf size = ::compressBound(uLong(scanlines.size()));
    std::vector<std::uint8_t> packed(size);
    ::compress(packed.data(), &size, scanlines.data(), uLong(scanlines.size()));
    packed.resize(size);
    // Split the data over two chunks, as many encoders do.
    const size_t half = packed.size() / 2;
    chunk(out, "IDAT", {packed.begin(), packed.begin() + long(half)});
    chunk(out, "IDAT", {packed.begin() + long(half), packed.end()});
    chunk(out, "IEND", {});
    return out;
  }
};

// The order of the comparisons is part of the format: ties go to a, then b. With a = 0, b = 180, c
// = 120, p is 60 and pa and pc are both 60, so a is chosen, not c.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Filters each row of `picture` (as RGB or RGBA) with filter type row % 5.
std::vector<std::uint8_t> filteredRows(const Picture& picture, int channels) {
  const size_t stride = size_t(picture.width) * channels;
  std::vector<std::uint8_t> plain, out;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      plain.insert(plain.end(), picture.pixel(x, y), picture.pixel(x, y) + channels);
  // Predictions come from the unfiltered bytes in `plain`, because a decoder has already restored
  // the left and upper neighbours when it adds them back.
  for (int y = 0; y < picture.height; ++y) {
    const int filter = y % 5;
    out.push_back(std::uint8_t(filter));
    for (size_t i = 0; i < stride; ++i) {
      const int cur = plain[y * stride + i];
      // The left neighbour is the same channel one pixel back, so it lies 3 or 4 bytes away; the
      // first pixel of a row has none and uses 0.
      const int a = i >= size_t(channels) ? plain[y * stride + i - channels] : 0;
      const int b = y ? plain[(y - 1) * stride + i] : 0;
      const int c = y && i >= size_t(channels) ? plain[(y - 1) * stride + i - channels] : 0;
      const int predicted[5] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
      // The difference wraps modulo 256: 0 predicted as 60 is stored as 196, and adding 60 gives 0
      // again.
      out.push_back(std::uint8_t(cur - predicted[filter]));
    }
  }
  return out;
}

TEST(PngTest, EncodedPicturesDecodeToTheSamePixels) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 48}}) {
    const Picture original = sample(w, h);
    const Picture back = decodePng(encodePng(original).value(), "back").value();
    EXPECT_EQ(back.name, "back");
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    EXPECT_EQ(back.rgba, original.rgba) << w << "x" << h;
  }
}

TEST(PngTest, EncodingAnEmptyPictureGivesNoFile) {
  std::string why;
  EXPECT_FALSE(encodePng(Picture(), &why));
  EXPECT_EQ(why, "the picture has no pixels");
  // A 4 x 4 RGBA picture needs 64 bytes; with 10 left, the encoder has to notice before it reads
  // past them.
  Picture inconsistent("x", 4, 4);
  inconsistent.rgba.resize(10);
  EXPECT_FALSE(encodePng(inconsistent));
}

TEST(PngTest, DecodesEveryFilterTypeInRgbAndRgba) {
  // Noise, so that every branch of each predictor (Paeth's ties included) is taken.
  Picture picture("noise", 9, 11);
  // A fixed seed repeats the same noise each run. Four levels, 0, 60, 120 and 180, make equal
  // distances in Paeth common, and eleven rows use each filter at least twice.
  std::mt19937 noise(5);
  for (auto& byte : picture.rgba) byte = std::uint8_t(noise() % 4 * 60);
  for (int channels : {3, 4}) {
    PngBuilder png{9, 11};
    png.colour = channels == 4 ? 6 : 2;
    png.scanlines = filteredRows(picture, channels);
    Picture expected = picture;
    // Colour type 2 stores no alpha, so the decoder must supply 255 whatever the source picture
    // had.
    if (channels == 3)
      for (size_t i = 3; i < expected.rgba.size(); i += 4) expected.rgba[i] = 255;
    EXPECT_EQ(decodePng(png.bytes()).value_or(Picture()).rgba, expected.rgba) << channels << " channels";
  }
}

TEST(PngTest, BadInputIsRefusedWithAReason) {
  const std::vector<std::uint8_t> good = encodePng(sample(5, 4)).value();
  // A refusal counts only if no picture comes back and a reason is given.
  auto rejected = [](const std::vector<std::uint8_t>& bytes) {
    std::string why;
    return !decodePng(bytes, "x", &why) && !why.empty();
  };
  // Every possible truncation, including one that ends right before IEND.
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_TRUE(rejected({good.begin(), good.begin() + long(n)})) << "cut at " << n;
  // A flipped bit anywhere after the signature breaks a CRC.
  for (size_t i = 8; i < good.size(); i += 3) {
    auto bad = good;
    bad[i] ^= 0x10;
    EXPECT_TRUE(rejected(bad)) << "flipped byte " << i;
  }
  EXPECT_TRUE(rejected(std::vector<std::uint8_t>(300, 0xab)));

  auto builder = [] {
    PngBuilder b{4, 2};
    // Two rows of one filter byte and four RGBA pixels: 2 * 17 = 34 zero bytes, that is, filter 0
    // and clear pixels.
    b.scanlines.assign(2 * (1 + 4 * 4), 0);
    return b;
  };
  // The unchanged file must decode, or the cases below could be refused for some reason other than
  // their own change.
  ASSERT_FALSE(rejected(builder().bytes()));
  struct Case {
    const char* what;
    void (*change)(PngBuilder&);
  };
  // Each change is made before the bytes are built, so the CRCs still match and the decoder must
  // object to the content itself. Seventeen bytes are one row, and index 17 is the second row's
  // filter byte, where 4 is the highest valid value.
  const Case cases[] = {
      {"16-bit", [](PngBuilder& b) { b.depth = 16; }},
      {"palette", [](PngBuilder& b) { b.colour = 3; }},
      {"grey", [](PngBuilder& b) { b.colour = 0; }},
      {"interlaced", [](PngBuilder& b) { b.interlace = 1; }},
      {"zero width", [](PngBuilder& b) { b.width = 0; }},
      {"huge claim, tiny data", [](PngBuilder& b) { b.width = b.height = 60000; }},
      {"row missing", [](PngBuilder& b) { b.scanlines.resize(b.scanlines.size() - 17); }},
      {"extra data", [](PngBuilder& b) { b.scanlines.push_back(0); }},
      {"unknown filter", [](PngBuilder& b) { b.scanlines[17] = 5; }},
  };
  for (auto& c : cases) {
    PngBuilder b = builder();
    c.change(b);
    EXPECT_TRUE(rejected(b.bytes())) << c.what;
  }
}

// The size is read from the header alone: a picture announced at 8192 x 8192
// is measured without inflating a byte of it, and a header that is not whole
// and sound says so.
TEST(PngTest, TheSizeComesFromTheHeaderAlone) {
  PngBuilder huge{8192, 8192};
  huge.scanlines.assign(10, 0);  // far too little data: a decode would refuse it, the size does not look
  const std::optional<PngSize> size = pngSize(huge.bytes());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 8192u);
  EXPECT_EQ(size->height, 8192u);
  const std::vector<std::uint8_t> good = encodePng(sample(5, 4)).value();
  EXPECT_EQ(pngSize(good).value_or(PngSize{}).width, 5u);
  auto refused = [](const std::vector<std::uint8_t>& bytes) {
    std::string why;
    return !pngSize(bytes, &why) && !why.empty();
  };
  // Signature 8, length 4, type 4, header data 13 and CRC 4 make 33 bytes, the least from which a
  // checked size can be read.
  for (size_t n = 0; n < 33; ++n)
    EXPECT_TRUE(refused({good.begin(), good.begin() + long(n)})) << "cut at " << n;
  for (size_t i = 8; i < 33; ++i) {
    auto bad = good;
    bad[i] ^= 0x01;
    EXPECT_TRUE(refused(bad)) << "flipped byte " << i;
  }
  // The CRC is right here, so the refusal comes from the colour type: a size is not given for a
  // kind of file the decoder would not take.
  PngBuilder palette{4, 2};
  palette.colour = 3;
  EXPECT_TRUE(refused(palette.bytes()));
}

}  // namespace
}  // namespace wumbly
