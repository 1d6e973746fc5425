// How long a frame takes: stepping a busy scene, listing what it shows, drawing it, and
// building a scene with the picture sizes cached or not.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/headless/headless_backend.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sdl/sdl_backend.h"

namespace {

using namespace kk;

const char* const kPictures[] = {"1.png", "2.png", "3.png", "4.png", "5.png", "CloseNormal.png"};
constexpr int kPictureCount = sizeof(kPictures) / sizeof(kPictures[0]);

// The director set up headless once per benchmark run.
struct Stage {
    explicit Stage(std::unique_ptr<OffscreenRenderer> renderer = nullptr)
        : backend(Size(1024, 768), std::move(renderer)) {
        setResourceDir(KK_BENCH_RESOURCES);
        Director::instance().reset();
        Director::instance().setBackend(&backend);
    }
    ~Stage() {
        Director::instance().reset();
        Director::instance().setBackend(nullptr);
    }
    HeadlessBackend backend;
};

Ref<Scene> buildScene(int sprites, bool withActions) {
    auto scene = Scene::create();
    auto bg = Sprite::create("bg.png");
    bg->setPosition(512, 384);
    scene->addChild(bg, -1);
    for (int i = 0; i < sprites; ++i) {
        auto s = Sprite::create(kPictures[i % kPictureCount]);
        const Vec2 at(static_cast<float>(40 + (i * 37) % 940),
                      static_cast<float>(40 + (i * 53) % 680));
        s->setPosition(at);
        s->setScale(0.5f + 0.1f * static_cast<float>(i % 5));
        if (withActions) {
            switch (i % 3) {
                case 0:
                    s->runAction(
                        repeatForever(sequence(moveTo(0.8f, at + Vec2(60, 0)), moveTo(0.8f, at))));
                    break;
                case 1: s->runAction(repeatForever(rotateBy(1.5f, 360))); break;
                default:
                    s->runAction(
                        repeat(sequence(easeBackOut(scaleTo(0.3f, 1.2f)), scaleTo(0.3f, 0.8f)),
                               1000000000));
                    s->runAction(repeatForever(sequence(rotateTo(0.4f, 10), rotateTo(0.4f, -10))));
                    break;
            }
        }
        scene->addChild(s, i % 4);
    }
    return scene;
}

// (1) One frame of 200 moving, turning and pulsing sprites: step, then list the drawing.
void BM_Frame200Sprites(benchmark::State& state) {
    Stage stage;
    Director::instance().runWithScene(buildScene(200, true));
    std::vector<DrawItem> items;
    for (auto _ : state) {
        Director::instance().frame();
        items.clear();
        Director::instance().collectDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_Frame200Sprites);

// (2) The same frame drawn by the SDL software renderer into a 1024x768 PNG. Drawing
// offscreen always ends in writing the file, so the empty frame below gives the share
// of the PNG encoding.
void BM_Frame200SpritesDrawnOffscreen(benchmark::State& state) {
    Stage stage(sdl::createOffscreenRenderer());
    Director::instance().runWithScene(buildScene(200, true));
    const std::string path = "/tmp/kk_frame_bench.png";
    std::vector<DrawItem> items;
    for (auto _ : state) {
        Director::instance().frame();
        items.clear();
        Director::instance().collectDrawItems(items);
        if (!stage.backend.writePng(items, path)) {
            state.SkipWithError("offscreen drawing failed");
            break;
        }
    }
}
BENCHMARK(BM_Frame200SpritesDrawnOffscreen)->Unit(benchmark::kMillisecond);

void BM_EmptyFrameWrittenOffscreen(benchmark::State& state) {
    Stage stage(sdl::createOffscreenRenderer());
    const std::vector<DrawItem> none;
    for (auto _ : state) {
        if (!stage.backend.writePng(none, "/tmp/kk_frame_bench.png")) {
            state.SkipWithError("offscreen drawing failed");
            break;
        }
    }
}
BENCHMARK(BM_EmptyFrameWrittenOffscreen)->Unit(benchmark::kMillisecond);

// (3) Building a 50-sprite scene, with picture sizes already cached or read afresh.
void BM_Build50Sprites(benchmark::State& state) {
    Stage stage;
    const bool cold = state.range(0) != 0;
    buildScene(50, false);  // warms the cache
    for (auto _ : state) {
        if (cold)
            PictureCache::instance().clear();
        auto scene = buildScene(50, false);
        benchmark::DoNotOptimize(scene.get());
    }
    state.SetLabel(cold ? "cold picture cache" : "warm picture cache");
}
BENCHMARK(BM_Build50Sprites)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
