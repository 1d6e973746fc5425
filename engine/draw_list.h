// What a frame shows, as a flat list a backend can draw without knowing about nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/resources.h"

namespace kk {

class Node;

struct DrawItem {
    enum class Kind { Picture, Fill };
    Kind kind = Kind::Picture;
    PictureId picture;
    // Maps the picture's content rectangle (0,0)-(width,height), y up, to screen points.
    Affine toScreen;
    Size size;
    int opacity = 255;
    // For Fill: a colour over the whole screen (the fade's black).
    unsigned char r = 0, g = 0, b = 0;

    bool operator==(const DrawItem& o) const {
        return kind == o.kind && opacity == o.opacity && r == o.r && g == o.g && b == o.b &&
               size.width == o.size.width && size.height == o.size.height &&
               toScreen == o.toScreen && picture == o.picture;
    }
    bool operator!=(const DrawItem& o) const { return !(*this == o); }
};

// Appends the visible pictures of the tree in drawing order. Opacity is each node's own.
void collectDrawItems(const Node& root, std::vector<DrawItem>& out);

}  // namespace kk
