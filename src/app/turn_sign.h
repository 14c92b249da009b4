#pragma once
// The turn sign: what a landscape scene shows on an upright canvas that
// nobody but the person holding the device can turn (a phone's browser),
// rather than a squeezed picture of itself. Wordless, for a child who does
// not read: an upright phone, a curved arrow, and the phone on its side.
#include "platform/render/picture.h"

namespace wumbly {

class Screen;

// True when the canvas's shape is not the one the scene asked for: the scene
// waits behind the sign until the device is turned.
bool waitsForTurn(const Screen& screen);

// The sign, `size` pixels square, drawn once and kept.
PictureRef turnSignPicture(int size = 512);

}  // namespace wumbly
