// The step's gesture as an assist asks for it: the screen's own hint, read back.
#include "app/scene_layer.h"
#include "engine/director.h"

std::optional<HintGesture> SceneLayer::askStepGesture(kk::Scene& scene) {
    // The screen is the scene's first layer; layers inside it (an embedded kitchen, the
    // settings panel) leave the guiding to it.
    for (const auto& child : scene.children()) {
        auto* screen = dynamic_cast<SceneLayer*>(child.get());
        if (!screen)
            continue;
        // A screen that does not renew its hand (or has nothing new to show) may still
        // show one: what a child sees pointing is asked for.
        if (!screen->showStepHint())
            return readHintGesture(scene, kk::Director::instance().visibleSize(), true);
        return shownGesture(scene);
    }
    return std::nullopt;
}

std::optional<HintGesture> SceneLayer::shownGesture(const kk::Scene& scene) {
    return readHintGesture(scene, kk::Director::instance().visibleSize());
}
