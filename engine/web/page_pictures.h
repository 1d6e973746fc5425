// The page's image objects for the game's pictures. Those of the running scene and of the
// scenes one touch away (from the picture plan) are loaded ahead, and of the others the
// most recently drawn are kept within a budget; the rest are let go, so a phone's memory
// holds a few scenes' pictures rather than the whole game's.
#pragma once

#include <map>
#include <string>

#include "engine/picture_plan.h"
#include "engine/resources.h"

namespace kk::web {

class PagePictures {
public:
    PagePictures();
    // The page's image for a picture drawn in this frame (loaded on first use).
    int drawn(PictureId picture);
    // A frame is being drawn: what `drawn` marks from now on belongs to it.
    void nextFrame() { ++m_frame; }
    // The running scene changed: its pictures and its neighbours' are loaded, the rest let
    // go beyond the budget (what the last frame drew always stays).
    void sceneShown(const std::string& scene);
    // The pictures' set changed: every image goes, and is loaded again from the new set
    // when next drawn.
    void releaseAll();

private:
    struct Held {
        int id = 0;
        unsigned long drawnIn = 0;  // the frame that last drew it (0: loaded ahead)
        size_t bytes = 0;
    };
    Held& load(PictureId picture);

    PicturePlan m_plan;
    std::map<std::string, Held> m_held;
    unsigned long m_frame = 0;
};

}  // namespace kk::web
