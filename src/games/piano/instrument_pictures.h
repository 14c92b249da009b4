#pragma once
// Panel instruments whose emoji would tell a child another sound: the font's
// guitar is an electric one and its only singing picture is a microphone,
// while the panel plays an acoustic strum and a choir.
namespace wumbly {

struct Picture;

void drawAcousticGuitarPicture(Picture& pic);  // a wooden guitar with its round sound hole
void drawChoirPicture(Picture& pic);           // three singers, mouths open, and their notes

}  // namespace wumbly
