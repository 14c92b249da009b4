#pragma once
// The 57 pictures of the matching game, numbered as its level table uses
// them ("matching/rabbit" is picture 1), and the plate each piece sits on.
// Pictures 2n - 1 and 2n are a pair for n = 1..21 (an animal and its food, a
// tool and what it works on, ...), and the later rows pair pictures 43..57
// with right-hand pictures of the earlier rows.
#include <string>
#include <vector>

namespace wumbly {

class AssetRegistry;

struct Picture;

struct MatchingPicture {
  const char* word;
  const char* emoji;  // UTF-8; empty where `draw` draws the picture
  void (*draw)(Picture&) = nullptr;
};
// Element n - 1 is picture number n.
const std::vector<MatchingPicture>& matchingPictureTable();
std::vector<std::string> matchingPictureNames();

void addMatchingAssets(AssetRegistry& assets);

}  // namespace wumbly
