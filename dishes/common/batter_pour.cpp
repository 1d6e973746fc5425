/*
 * Plays the two animated ends of a pour: the stream with its sound, and the ingredient's way home.
 * Both start actions and return at once, so the caller times what follows.
 */
#include "dishes/common/batter_pour.h"

#include <string>
#include <vector>

#include "app/scene_layer.h"

namespace {

kk::TimedPtr eased(kk::TimedPtr action, PourEasing e) {
    switch (e) {
        case PourEasing::SineIn: return kk::easeSineIn(std::move(action));
        case PourEasing::BounceIn: return kk::easeBounceIn(std::move(action));
        case PourEasing::None: break;
    }
    return action;
}

}  // namespace

void runPourStream(kk::Sprite& stream, const PourStream& pour) {
    playEffect(pour.sound);
    stream.setOpacity(255);
    // frameCount bounds the copy and must not exceed the six slots of the array.
    std::vector<std::string> frames(pour.frames, pour.frames + pour.frameCount);
    stream.runAction(eased(kk::animateFrames(frames, pour.frameDelay), pour.easing));
}

void slideHome(kk::Sprite& picture, kk::Vec2 home) {
    picture.runAction(kk::easeSineIn(kk::moveTo(0.5f, home)));
    picture.setOpacity(255);
}
