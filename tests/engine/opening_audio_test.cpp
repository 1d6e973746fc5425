// Sound asked for while the device is still opening: played once it opens, in order, the
// taps' effects dropped once their moment has passed, and silence when it cannot open.
#include "engine/opening_audio.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"

namespace {

// A device that writes down what reaches it.
class Device : public kk::Audio {
public:
    // The log is held by reference, so it must outlive the device; Opening declares its log before
    // its audio, and members are destroyed in reverse order.
    explicit Device(std::vector<std::string>& log) : m_log(log) {}
    void playMusic(const std::string& file, bool loop) override {
        m_log.push_back("music " + file + (loop ? " loop" : ""));
    }
    void setMusicVolume(float v) override { m_log.push_back("volume " + std::to_string(v)); }
    int playEffect(const std::string& file, bool loop, float, float, float) override {
        m_log.push_back("effect " + file + (loop ? " loop" : "") + " #" + std::to_string(m_next));
        return m_next++;
    }
    void stopEffect(int id) override { m_log.push_back("stop #" + std::to_string(id)); }
    void stopAllEffects() override { m_log.push_back("stop all"); }

private:
    std::vector<std::string>& m_log;
    // Loops and single effects share this count, so the number in a log entry tells how many
    // effects had reached the device by then.
    int m_next = 1;
};

// The device opens when the test says so, on the audio's own thread.
struct Opening {
    std::vector<std::string> log;
    std::promise<bool> gate;  // true: a device; false: none
    double clock = 0;
    std::unique_ptr<kk::OpeningAudio> audio;
    Opening() {
        // Shared because a plain future can't be copied and its get() is not const, while the
        // lambda below keeps the result as a const capture.
        auto ready = gate.get_future().share();
        audio = std::make_unique<kk::OpeningAudio>(
            [this, ready]() -> std::unique_ptr<kk::Audio> {
                // Blocks the opening until open() sets the gate, which lets a test ask for sounds
                // first.
                if (!ready.get())
                    return nullptr;
                return std::make_unique<Device>(log);
            },
            [this] { return clock; }, 0.25);
    }
    void open(bool works) {
        // A promise takes one value, so open() may be called once per Opening. The loop ends with
        // no device too, as poll() also turns true after a failed opening.
        gate.set_value(works);
        while (!audio->poll()) std::this_thread::yield();
    }
};

TEST(OpeningAudioTest, WhatWaitedPlaysInOrderAndStaleTapsAreDropped) {
    Opening o;
    kk::Audio& a = *o.audio;
    a.playMusic("BG.mp3", true);
    a.setMusicVolume(0.5f);
    // Asked at 0 and opened at 1.2, this effect is 1.2 s old, past the 0.25 given to the
    // constructor, and is dropped. The one asked at 1.0 is 0.2 s old and plays.
    const int stale = a.playEffect("Hand.mp3", false, 1, 0, 1);
    o.clock = 1.0;
    const int loop = a.playEffect("Gas.mp3", true, 1, 0, 1);
    const int fresh = a.playEffect("Hand.mp3", false, 1, 0, 1);
    const int stopped = a.playEffect("Gas.mp3", true, 1, 0, 1);
    a.stopEffect(stopped);
    // It leaves no entry and uses up no device number: the effect played at the end gets 4, right
    // after the three logged here.
    a.playEffect("no such sound.mp3", false, 1, 0, 1);
    EXPECT_TRUE(o.log.empty()) << "nothing reaches the device before it is open";
    EXPECT_GT(stale, 0);
    EXPECT_NE(loop, fresh);

    o.clock = 1.2;
    o.open(true);
    // The stopped loop is still played and then stopped, under the device's number 3 rather than
    // the id handed out while waiting.
    const std::vector<std::string> expected = {"music BG.mp3 loop",      "volume 0.500000",
                                               "effect Gas.mp3 loop #1", "effect Hand.mp3 #2",
                                               "effect Gas.mp3 loop #3", "stop #3"};
    EXPECT_EQ(o.log, expected);

    // Ids handed out while opening still stop their effect; later ones are the device's.
    a.stopEffect(loop);
    // This loop was the second effect asked for but the first to reach the device, so its early id
    // has to be translated to 1.
    EXPECT_EQ(o.log.back(), "stop #1");
    EXPECT_EQ(a.playEffect("Hand.mp3", false, 1, 0, 1), 4);
}

TEST(OpeningAudioTest, AStopOfEverythingWhileOpeningEndsTheLoopsAskedBeforeIt) {
    Opening o;
    kk::Audio& a = *o.audio;
    a.playEffect("Gas.mp3", true, 1, 0, 1);
    a.stopAllEffects();
    a.playEffect("Hand.mp3", false, 1, 0, 1);
    // The clock still stands at 0, so the tap is fresh and its place after the stop is what
    // counts.
    o.open(true);
    const std::vector<std::string> expected = {"effect Gas.mp3 loop #1", "stop all",
                                               "effect Hand.mp3 #2"};
    EXPECT_EQ(o.log, expected);
}

TEST(OpeningAudioTest, NoDeviceMeansSilenceWithIdsStillGiven) {
    Opening o;
    kk::Audio& a = *o.audio;
    a.playMusic("BG.mp3", true);
    o.open(false);
    EXPECT_EQ(o.audio->device(), nullptr);
    EXPECT_GT(a.playEffect("Hand.mp3", false, 1, 0, 1), 0);
    a.stopAllEffects();
    EXPECT_TRUE(o.log.empty());
}

TEST(OpeningAudioTest, APauseAskedWhileOpeningHoldsTheDeviceOnceOpen) {
    Opening o;
    std::vector<bool> pauses;
    // Set before the gate opens, so the callback is in place when the waiting pause is applied.
    o.audio->onPause = [&](kk::Audio&, bool paused) { pauses.push_back(paused); };
    o.audio->setPaused(true);
    o.audio->playMusic("BG.mp3", true);
    o.open(true);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    o.audio->setPaused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST(OpeningAudioTest, WhatTheOpeningThreadLogsReachesTheSinksOnTheMainThreadInOrder) {
    // The trace's sink reads the game's clock and writes its file: only the main thread may.
    struct Line {
        std::string text;
        bool onMain;
    };
    std::vector<Line> lines;
    const auto main = std::this_thread::get_id();
    const int sink = kk::addLogSink([&](const std::string& l) {
        lines.push_back({l, std::this_thread::get_id() == main});
    });
    kk::setWarningsOnStderr(false);
    kk::OpeningAudio audio([]() -> std::unique_ptr<kk::Audio> {
        kk::log("No audio device (%s); playing silently", "none here");
        kk::warn("a warning from the opening");
        return nullptr;
    });
    while (!audio.poll()) std::this_thread::yield();
    // The message is evaluated only on failure, so front() is not called on an empty vector.
    EXPECT_TRUE(lines.empty()) << "said on the opening's thread: " << lines.front().text;
    kk::log("the main thread's own line");
    kk::flushLogQueue();
    kk::setWarningsOnStderr(true);
    // The sink captures locals by reference, so it goes before the ASSERT below can leave the test
    // early.
    kk::removeLogSink(sink);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "No audio device (none here); playing silently");
    EXPECT_EQ(lines[1].text, "a warning from the opening");
    EXPECT_EQ(lines[2].text, "the main thread's own line") << "the earlier lines come first";
    for (const Line& l : lines) EXPECT_TRUE(l.onMain) << l.text;
}

}  // namespace
