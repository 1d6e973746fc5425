// The pour that the batter scenes share (the softy's and the cake's). An ingredient at
// rest is dragged by the child; an invisible marker follows the finger with it, and when
// the marker's box meets the pour spot above the bowl the ingredient tips over: its tilted
// pouring picture shows at its fixed place, the one at rest hides under the finger, the
// pour sound plays and the stream runs its frames. When the scene's finish callback comes,
// the picture at rest shows again where the finger left it and slides home.
//
// Each scene keeps its own table of what differs (order, places, hand, callbacks); the
// parts below are members of the scene, named through member pointers, so the table reads
// like the scene's description and a scene never reaches another scene's pictures.
#pragma once

#include "engine/action.h"
#include "engine/node.h"

enum class PourEasing { None, SineIn, BounceIn };

// How an ingredient pours: its sound and the stream's frames with every pass written out.
struct PourStream {
    const char* sound;
    const char* frames[6];
    int frameCount;
    float frameDelay;
    PourEasing easing;
};

// An ingredient's pictures and flags, as members of the batter scene `View`.
template <class View>
struct PourParts {
    kk::Ref<kk::Sprite> View::*picture;  // at rest; the one the child drags
    kk::Ref<kk::Sprite> View::*marker;   // follows the finger; its box is the one tested
    kk::Ref<kk::Sprite> View::*pouring;  // the tilted picture, at its fixed place
    kk::Ref<kk::Sprite> View::*stream;
    bool View::*picked;
    bool View::*poured;
};

// The bowl as a child sees it: an ellipse in design points. A child drops an ingredient
// "in the bowl", anywhere over it, not on the hidden spot above its back rim.
struct BowlOpening {
    float cx, cy, rx, ry;
    // Design point (x, y) over the opening grown by `margin` on every side.
    bool contains(float x, float y, float margin = 0) const {
        const float dx = (x - cx) / (rx + margin), dy = (y - cy) / (ry + margin);
        return dx * dx + dy * dy <= 1;
    }
};

// Picked and not yet poured: the finger moves it.
template <class View>
bool isDragged(const View& v, const PourParts<View>& p) {
    return v.*p.picked && !(v.*p.poured);
}

// The ingredient tips over: its pouring picture shows, the one at rest hides where the
// finger left it, and it counts as poured.
template <class View>
void tipOver(View& v, const PourParts<View>& p) {
    (v.*p.pouring)->setOpacity(255);
    (v.*p.picture)->setOpacity(0);
    v.*p.poured = true;
}

// One move of a drag: the picture and its marker jump to the finger; when the marker
// meets `spot`, or the finger is over the bowl (`overBowl`), the ingredient tips over.
// True when the pour begins on this move (the scene then starts its pouring), while the
// finger may still be down.
template <class View>
bool dragToPour(View& v, const PourParts<View>& p, const kk::Sprite& spot, kk::Vec2 finger,
                bool overBowl = false) {
    if (!isDragged(v, p))
        return false;
    auto& marker = v.*p.marker;
    auto& picture = v.*p.picture;
    marker->setPosition(finger);
    picture->setPosition(finger);
    if (!overBowl && !spot.boundingBox().intersectsRect(marker->boundingBox()))
        return false;
    tipOver(v, p);
    return true;
}

// The pour itself: the sound (when sound is on), the stream shown, its frames run once.
void runPourStream(kk::Sprite& stream, const PourStream& pour);

// Back from the pour: shown again at once, it slides home in 0.5 s (sine ease-in).
void slideHome(kk::Sprite& picture, kk::Vec2 home);
