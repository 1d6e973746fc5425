// A fresh headless director for every engine test: a 1024x768 screen, pictures from the
// engine fixtures folder, frames of 1/60 s. The folder the test found is put back after
// it, with no picture of the fixtures left in the cache, so the tests run in any order.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "engine/node.h"
#include "engine/resources.h"

namespace kk::test {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        Director::instance().setBackend(&m_backend);
        m_resourcesBefore = resourceDir();
        setResourceDir(KK_TEST_DIR "/engine/fixtures");
        PictureCache::instance().clear();
        forgetSoundChecks();
    }
    void TearDown() override {
        Director::instance().reset();
        Director::instance().setBackend(nullptr);
        setResourceDir(m_resourcesBefore);
        PictureCache::instance().clear();
        forgetSoundChecks();
    }

    // A scene made running at once.
    Ref<Scene> runScene() {
        auto scene = Scene::create();
        Director::instance().runWithScene(scene);
        return scene;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().frame();
    }

private:
    HeadlessBackend m_backend{Size(1024, 768)};
    std::string m_resourcesBefore;
};

}  // namespace kk::test
