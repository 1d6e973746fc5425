#include "app/scene_layer.h"

#include <set>

#include "app/game_state.h"
#include "engine/log.h"

namespace {
// The looping effects that play now, by id; one-shot effects are never listed.
std::set<int>& playingLoops() {
    static std::set<int> loops;
    return loops;
}
}  // namespace

void SceneLayer::tap_sound() { playEffect("Selection button.mp3"); }

void SceneLayer::playLoopingEffect(const char* file) {
    if (sound != 1) return;
    const int id = kk::Director::instance().audio().playEffect(file, true, 1, 0, 1);
    if (id <= 0) return;
    playingLoops().insert(id);
    m_loops.push_back(id);
}

void SceneLayer::onExit() {
    auto& audio = kk::Director::instance().audio();
    for (int id : m_loops)
        if (playingLoops().erase(id)) audio.stopEffect(id);
    m_loops.clear();
}

void SceneLayer::initCommon() {
    visibleSize = kk::Director::instance().visibleSize();
    widthRatio = visibleSize.width / 1024;
    heightRatio = visibleSize.height / 768;
    kk::log("WIDTH==%f", visibleSize.width);
    kk::log("HEIGHT==%f", visibleSize.height);
    // The listener lives in this layer, so its handlers can never outlive it.
    auto listener = std::make_unique<kk::TouchListener>();
    listener->onBegan = [this](const kk::Touch& t) { return onTouchBegan(t); };
    listener->onMoved = [this](const kk::Touch& t) { onTouchMoved(t); };
    listener->onEnded = [this](const kk::Touch& t) { onTouchEnded(t); };
    listener->onCancelled = [this](const kk::Touch& t) { onTouchCancelled(t); };
    setTouchListener(std::move(listener));
}

void SceneLayer::logTouchMove(const kk::Touch& touch) {
    kk::log("POSX ===%f,POSY====%f", touch.location.x, touch.location.y);
}

kk::Ref<kk::Sprite> SceneLayer::addPicture(const std::string& picture, float x, float y,
                                           float factor, int z) {
    auto s = kk::Sprite::create(picture);
    s->setPosition(at(x, y));
    s->setScale(widthRatio * factor, heightRatio * factor);
    addChild(s, z);
    return s;
}

kk::Ref<kk::Sprite> SceneLayer::addMarker(const std::string& picture, float x, float y, int z) {
    auto s = addPicture(picture, x, y, 1, z);
    s->setOpacity(0);
    return s;
}

void playEffect(const char* file) {
    if (sound == 1) kk::Director::instance().audio().playEffect(file, false, 1, 0, 1);
}

void stopAllSoundEffects() {
    playingLoops().clear();
    kk::Director::instance().audio().stopAllEffects();
}

void stopLoopingSoundEffects() {
    auto& audio = kk::Director::instance().audio();
    for (int id : playingLoops()) audio.stopEffect(id);
    playingLoops().clear();
}

void changeScene(const kk::Ref<kk::Scene>& scene) {
    kk::Director::instance().replaceScene(scene);
}

void fadeToScene(const kk::Ref<kk::Scene>& scene) {
    kk::Director::instance().replaceSceneWithFade(1.0f, scene);
}
