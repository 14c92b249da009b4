#pragma once
// Animals the emoji font has no picture of, drawn in code so that each is
// its own animal at a glance (not a recoloured neighbour): what a child
// knows them by is drawn large (the lemur's ringed tail, the vulture's bald
// head and ruff, the howling coyote, the puma's long tawny body and tail,
// the toad's warts).
// The donkey and the canary are drawn too: the font's donkey is kicking,
// upside down at a glance, and its only small yellow bird is a chick.
namespace wumbly {

struct Picture;

void drawLemur(Picture& pic);
void drawSeagull(Picture& pic);
void drawVulture(Picture& pic);
void drawCoyote(Picture& pic);
void drawPuma(Picture& pic);  // the whole cat, walking: its face alone reads as the house cat's
void drawToad(Picture& pic);
void drawDonkey(Picture& pic);  // standing, long ears up
void drawCanary(Picture& pic);  // a grown songbird on a branch

}  // namespace wumbly
