/*
 * Paints the card's lid and frame and registers them together with one emoji picture per table
 * row. The word table feeds both the registration and the list of names, so adding a row extends
 * the two alike. The table and the names are built on first use and then kept, so the references
 * handed out stay valid.
 */
#include "games/memory/memory_pictures.h"

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// The back of a memory card: a bright tile with a big question mark, the same
// on every card so no card gives itself away.
void drawLid(Picture& pic) {
  CanvasPainter p(pic);
  // Only the width is read, so the picture has to be square. At 256 pixels the margin is 10.24 and
  // the card 235.52 wide.
  const float s = float(pic.width), m = s * 0.04f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.14f);
  // The rim is the card grown by half the margin, 5.12 of 10.24 pixels, so it stays inside the
  // picture. It goes first: the card then covers all but its edge.
  p.fill(card.rounded(m * 0.5f), darker(pal::blue, 0.25f));
  p.fill(card, Paint::radial({s * 0.35f, s * 0.3f}, s * 0.8f, lighter(pal::blue, 0.25f), hex(0x6A4CE0)));
  for (int i = 0; i < 4; ++i) {
    const Vec2 at[] = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
    p.fill(Shape::star({at[i].x * s, at[i].y * s}, s * 0.06f, s * 0.028f, 5), hex(0xFFFFFF, 0.45f));
  }
  // The stem ends at 0.58 and the dot starts at 0.72 - 0.055 = 0.665, which keeps them visibly
  // apart. Joined into one shape, they get their outline in a single call.
  const Shape mark = unite(Shape::polyline({{s * 0.38f, s * 0.36f},
                                            {s * 0.42f, s * 0.28f},
                                            {s * 0.5f, s * 0.25f},
                                            {s * 0.58f, s * 0.28f},
                                            {s * 0.62f, s * 0.36f},
                                            {s * 0.58f, s * 0.44f},
                                            {s * 0.5f, s * 0.5f},
                                            {s * 0.5f, s * 0.58f}},
                                           s * 0.08f),
                           Shape::circle({s * 0.5f, s * 0.72f}, s * 0.055f));
  sticker(p, mark, pal::yellow, darker(pal::blue, 0.45f), s * 0.025f);
}

void drawCardFrame(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.04f;
  const Shape card = Shape::roundedRect(m, m, s - 2 * m, s - 2 * m, s * 0.14f);
  p.fill(card.rounded(m * 0.5f), hex(0xFFB347));
  p.fill(card, Paint::vertical(m, pal::white, s - m, pal::cream));
  // Inset by 2.6 margins on each side, hence 5.2 off the size, which keeps the line centred on the
  // card.
  p.stroke(Shape::roundedRect(m * 2.6f, m * 2.6f, s - 5.2f * m, s - 5.2f * m, s * 0.1f), s * 0.012f,
           hex(0xFFD9A0));
}

}  // namespace

// Each word becomes part of an asset name, so it must be unique in the table.
const std::vector<MemoryPicture>& memoryPictureTable() {
  // Chosen to be told apart at a glance by a small child: different colours and outlines.
  static const std::vector<MemoryPicture> table = {
      {"apple", "\U0001F34E"},      {"banana", "\U0001F34C"},
      {"cherries", "\U0001F352"},   {"strawberry", "\U0001F353"},
      {"watermelon", "\U0001F349"}, {"grapes", "\U0001F347"},
      {"carrot", "\U0001F955"},     {"sun", "\u2600"},
      {"moon", "\U0001F319"},       {"star", "\u2B50"},
      {"rainbow", "\U0001F308"},    {"flower", "\U0001F338"},
      {"tree", "\U0001F333"},       {"car", "\U0001F697"},
      {"rocket", "\U0001F680"},     {"ball", "\u26BD"},
      {"balloon", "\U0001F388"},    {"gift", "\U0001F381"},
      {"cake", "\U0001F382"},       {"icecream", "\U0001F366"},
      {"cat", "\U0001F431"},        {"dog", "\U0001F436"},
      {"frog", "\U0001F438"},       {"ladybug", "\U0001F41E"},
  };
  return table;
}

const std::vector<std::string>& memoryPictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // The prefix and word must match the names built in addMemoryAssets, or a lookup would ask for
    // a picture that was not registered under that name.
    for (const auto& p : memoryPictureTable()) n.push_back(std::string("memory/") + p.word);
    return n;
  }();
  return names;
}

void addMemoryAssets(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("cards/lid", 256, 256, drawLid));
  assets.addPicture(drawnRecipe("cards/frame", 256, 256, drawCardFrame));
  for (const MemoryPicture& m : memoryPictureTable())
    assets.addPicture(emojiPictureRecipe(assets.text(), std::string("memory/") + m.word, m.emoji, m.word));
}

}  // namespace wumbly
