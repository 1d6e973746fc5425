// The looping sounds, decoded as the game decodes them (SDL_mixer's effect chunks): each
// joins its end to its start without a gap or a click. MP3 encoders pad the start and the
// end of a file; only the padding that the encoder records in the file and the decoder
// strips leaves the loop seamless, so a sound script that loses that record fails here.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SdlLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

// Left channel, -1 to 1.
std::vector<float> decode(const std::string& file) {
    std::vector<float> out;
    Mix_Chunk* c = Mix_LoadWAV((std::string(KK_SDL_RESOURCES) + "/" + file).c_str());
    if (!c)
        return out;
    const auto* s = reinterpret_cast<const Sint16*>(c->abuf);
    for (Uint32 i = 0; i < c->alen / 4; ++i) out.push_back(s[2 * i] / 32768.0f);
    Mix_FreeChunk(c);
    return out;
}

double rmsDb(const std::vector<float>& x, size_t from, size_t n) {
    double acc = 0;
    for (size_t i = from; i < from + n; ++i) acc += double(x[i]) * x[i];
    return 10 * std::log10(acc / double(n) + 1e-12);
}

TEST_F(SdlLoopTest, LoopsJoinWithoutAGapOrAClick) {
    for (const char* file : {"Gas.mp3", "Food fry.mp3", "Hand.mp3", "BG.mp3"}) {
        SCOPED_TRACE(file);
        const std::vector<float> x = decode(file);
        ASSERT_GT(x.size(), 44100u);
        const size_t n = x.size();
        // 10 ms each side of the join sound alike: no padding of silence on either side.
        EXPECT_NEAR(rmsDb(x, 0, 441), rmsDb(x, n - 441, 441), 6.0);
        // A click is a burst of high frequencies: the second difference's energy in a
        // 2-ms window across the join stays within what the sound itself reaches.
        auto at = [&](long i) { return x[static_cast<size_t>((i % long(n) + long(n)) % long(n))]; };
        auto window = [&](long centre) {
            double acc = 0;
            for (long i = centre - 44; i < centre + 44; ++i) {
                const double d = at(i + 1) - 2.0 * at(i) + at(i - 1);
                acc += d * d;
            }
            return acc;
        };
        std::vector<double> body;
        for (long c = 88; c + 88 < long(n); c += 88) body.push_back(window(c));
        std::nth_element(body.begin(), body.begin() + long(body.size() * 99 / 100), body.end());
        EXPECT_LE(window(0), body[body.size() * 99 / 100]);
    }
}

}  // namespace
