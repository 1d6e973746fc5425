// Pictures that lie close together, as choices on a panel: a finger that lands a little
// beside one means that one, and the nearest one when it lands between two.
#pragma once

#include "engine/node.h"

// The index of the picture under `p` (screen points), else of the nearest one whose box
// grown by `margin` design units on every side holds `p`; -1 for none. Null pictures
// are skipped.
int nearestPicture(const kk::Ref<kk::Sprite>* pictures, int count, kk::Vec2 p, float widthRatio,
                   float heightRatio, float margin);
