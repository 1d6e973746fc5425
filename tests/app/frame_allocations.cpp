// A frame in steady state allocates nothing: stepping a busy scene, listing what it shows
// and comparing the list with the last one. Counted by a replaced operator new, so this is
// an executable of its own (every other test keeps the sanitizer's own checks of new and
// delete).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "dishes/register_dishes.h"
#include "engine/director.h"
#include "engine/headless/headless_backend.h"
#include "menus/register_menus.h"
#include "tools/game_run.h"

namespace {
std::atomic<long> g_news{0};
}  // namespace

void* operator new(std::size_t n) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
// GCC 12 at -O2 sees the malloc inside the replaced new and warns that free does not match
// it; the pair is replaced together, so it does.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A window that draws nothing: the run lists and compares every frame as in a window.
class ListingWindow : public kk::HeadlessBackend {
public:
    ListingWindow() : HeadlessBackend(kk::Size(1024, 768)) {}
    bool isRealTime() const override { return true; }
};

class FrameAllocations : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        registerMenus();
        registerDishes();
        kk::Director::instance().setViewFactory([this](const std::string&) -> kk::Backend* {
            if (GetParam())
                return &m_window;
            return &m_headless;
        });
    }
    void TearDown() override { kk::Director::instance().setViewFactory(nullptr); }

    // Allocations over `frames` frames of `scene`, after three seconds for it to settle.
    long allocationsOn(const std::string& scene, int frames) {
        GameRun run(nullptr, "");
        const long atStart = g_news.load();
        EXPECT_TRUE(run.launch());
        kk::Director::instance().replaceScene(makeScreen(scene));
        EXPECT_GT(g_news.load(), atStart) << "the count sees the scene being built";
        for (int i = 0; i < 180; ++i) run.frame();
        const long before = g_news.load();
        for (int i = 0; i < frames; ++i) run.frame();
        return g_news.load() - before;
    }

private:
    ListingWindow m_window;
    kk::HeadlessBackend m_headless{kk::Size(1024, 768)};
};

// The busiest scene of each dish: hands pulsing, pictures moving, frames animating.
TEST_P(FrameAllocations, TheBusiestSceneOfEachDishAllocatesNothingFrameAfterFrame) {
    for (const char* scene : {"Phase_4_Softy_Cup_View1", "Phase1_Pizza_View2", "Phase2_Burger_View",
                              "Phase3_Cacke_View5", "Phase5_Salmon_Tikki_View5", "Home_Screen"})
        EXPECT_EQ(allocationsOn(scene, 120), 0) << scene;
}

INSTANTIATE_TEST_SUITE_P(HeadlessAndListed, FrameAllocations, ::testing::Bool());

}  // namespace
