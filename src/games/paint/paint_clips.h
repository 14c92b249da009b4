#pragma once
// The paint game's clips: the camera's shutter and the tools' sounds.
#include "platform/audio/sound_clip.h"

namespace wumbly {

// The shutter: a short click and a softer clack, as a camera makes.
SoundClip shutterClip();
// The tools' sounds: short and soft, so a child who scribbles for minutes
// hears a gentle rhythm, not a din.
SoundClip brushClip();
SoundClip fillClip();
SoundClip eraserClip();
SoundClip stampClip();

}  // namespace wumbly
