#pragma once
// A squirrel drawn in code, for every game that shows one: the emoji font's
// only squirrel-like picture is a striped chipmunk. What a child knows a
// squirrel by is drawn large: the big bushy tail curled up over its back,
// the tufted ears, and the nut held in its front paws.
namespace wumbly {

struct Picture;

void drawSquirrel(Picture& pic);

}  // namespace wumbly
