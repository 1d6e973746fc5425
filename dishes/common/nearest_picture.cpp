/*
 * Chooses the picture a touch means by its distance to each bounding box, so a point inside a box
 * counts as 0.
 */
#include "dishes/common/nearest_picture.h"

#include <cmath>

int nearestPicture(const kk::Ref<kk::Sprite>* pictures, int count, kk::Vec2 p, float widthRatio,
                   float heightRatio, float margin) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        if (!pictures[i])
            continue;
        const kk::Rect b = pictures[i]->boundingBox();
        if (b.empty())
            continue;
        // How far outside the box, in design units along each axis (0 inside).
        const float dx = std::fmax(std::fmax(b.minX() - p.x, p.x - b.maxX()), 0) / widthRatio;
        const float dy = std::fmax(std::fmax(b.minY() - p.y, p.y - b.maxY()), 0) / heightRatio;
        // The margin holds per axis: offsets of 3 and 4 pass a margin of 4, though their distance
        // is 5.
        if (dx > margin || dy > margin)
            continue;
        const float d = std::hypot(dx, dy);
        // On a tie the lower index wins.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}
