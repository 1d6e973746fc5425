// The kitchens of the softy, tikki and cake are also the backdrop of their own step
// scenes: a step scene builds a second, complete instance of its kitchen (or, for the
// cake's decoration choice, of the shape choice) and adds it as its first child. The
// embedded layer keeps its own touch listener; since touches are never swallowed and a
// child layer hears a touch before its parent, its handler runs first on every touch of
// the step scene, and when both ask for a scene change the step scene's later request wins.
// (A kitchen's own tool no longer builds a step that has progress again: kitchen_hub.h.)
//
// The step scene holds the returned layer as a member and reaches the embedded hand and
// panel only through it, so a kitchen built for another scene is never touched from here.
#pragma once

#include "engine/node.h"

// Builds `T` with its factory, moves its `panel_hand` to `hand` (screen points), adds it
// as the first child of `stepScene` and calls `touchOff` on it (a no-op kept for the
// order of the build). Null when the factory fails.
template <class T>
kk::Ref<T> embedLayer(kk::Node& stepScene, kk::Vec2 hand, void (T::*touchOff)() = nullptr) {
    auto layer = T::create();
    if (!layer)
        return nullptr;
    layer->panel_hand->setPosition(hand);
    stepScene.addChild(layer);
    if (touchOff)
        ((*layer).*touchOff)();
    return layer;
}
