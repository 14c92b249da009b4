#pragma once
// The drum panel's instruments that the emoji font does not have, drawn as
// the instruments themselves, so each picture matches its sound: a child
// tapping a cow would expect a moo, a steam engine a chug.
namespace wumbly {

struct Picture;

void drawTrianglePicture(Picture& pic);   // the metal triangle on its string, and its beater
void drawWoodBlockPicture(Picture& pic);  // a slit wooden block and its mallet
void drawCymbalPicture(Picture& pic);     // a golden cymbal on its stand
void drawCowbellPicture(Picture& pic);    // the bell itself, with its handle and a stick
void drawWhistlePicture(Picture& pic);    // a sports whistle with its ring

}  // namespace wumbly
