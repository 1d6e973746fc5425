// What a scene shows and where, read without changing anything: for tools that play the
// game as a child would (the monkey aims at what is on the screen).
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace kk {

struct ShownPicture {
    const Sprite* sprite = nullptr;
    // Content space -> screen, and the picture's box on the screen.
    Affine toScreen;
    Rect box;
    // A node from the picture up to the scene has a touch listener: the picture is where
    // the game may answer a touch (a layer tests its pictures' boxes itself).
    bool answersTouches = false;
};

// Every picture of the tree under `root` that is drawn now (visible along its whole
// chain, not fully transparent) with a box that meets the screen of size `screen`, in
// the order of the tree (children in the order they were added).
void shownPictures(const Node& root, Size screen, std::vector<ShownPicture>& out);

}  // namespace kk
