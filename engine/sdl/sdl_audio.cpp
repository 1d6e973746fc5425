/*
 * Plays one piece of music and up to 32 overlapping effects through SDL_mixer. Music is loaded
 * anew for each request, while an effect's chunk is loaded once and kept until destruction. A
 * started effect gets a rising id, noted against its channel, and later calls find the effect by
 * that id, since channels are reused. An id of 0 means that nothing was started.
 */
#include "engine/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace kk::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkBytes = 2048;
constexpr int kChannels = 32;

// Clamps, then rounds to the nearest mixer step: 0.7 gives 89.6 + 0.5, cut to 90 of 128.
int mixerVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No audio device (%s); playing silently", SDL_GetError());
        return nullptr;
    }
    // The music and the effects are MP3s; without the decoder they are reported as
    // unreadable one by one when played.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        log("No MP3 decoder: %s", Mix_GetError());
    // A failure here undoes the two earlier steps, because no object exists yet whose destructor
    // would.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkBytes) != 0) {
        log("Cannot open audio (%s); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// Both vectors are indexed by channel number, so their size must match the count given to
// Mix_AllocateChannels.
MixerAudio::MixerAudio() : m_channelIds(kChannels, 0), m_channelLoops(kChannels, false) {}

// Sounds are freed while the mixer is still open; the last three calls then undo open() in reverse
// order.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music)
        Mix_FreeMusic(m_music);
    for (auto& entry : m_chunks)
        if (entry.second)
            Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The old music goes first, so a file that is refused or fails to load leaves silence.
void MixerAudio::playMusic(const std::string& file, bool loop) {
    Mix_HaltMusic();
    if (m_music) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    if (!checkSoundFile(file))
        return;
    const std::string path = resourcePath(file);
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) {
        warn("missing sound: %s cannot be played (%s: %s)", file.c_str(), path.c_str(),
             Mix_GetError());
        return;
    }
    // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is once.
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto found = m_chunks.find(file);
    if (found != m_chunks.end())
        return found->second;
    const std::string path = resourcePath(file);
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c)
        warn("missing sound: %s cannot be played (%s: %s)", file.c_str(), path.c_str(),
             Mix_GetError());
    // A null is stored too, so a broken file is neither read nor reported again.
    m_chunks[file] = c;
    return c;
}

// A paused channel still counts as playing, so held effects keep their places.
int MixerAudio::freeChannel() const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (!Mix_Playing(ch))
            return ch;
    return -1;
}

int MixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan,
                           float gain) {
    if (!checkSoundFile(file))
        return 0;
    Mix_Chunk* c = chunk(file);
    if (!c)
        return 0;
    // The channel is picked here rather than by the mixer so that its volume and panning
    // are in place before the first sample plays.
    const int ch = freeChannel();
    if (ch < 0)
        return 0;
    Mix_Volume(ch, mixerVolume(gain));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the far side is lowered: pan 0.5 gives left 128, right 255.
    const auto left = static_cast<Uint8>(255 * (p > 0 ? 1 - p : 1) + 0.5f);
    const auto right = static_cast<Uint8>(255 * (p < 0 ? 1 + p : 1) + 0.5f);
    Mix_SetPanning(ch, left, right);
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0)
        return 0;
    const int id = m_nextId++;
    m_channelIds[ch] = id;
    m_channelLoops[ch] = loop;
    return id;
}

// Looping effects are left out, as they would never let this turn false.
bool MixerAudio::effectSounding() {
    for (int ch = 0; ch < kChannels; ++ch)
        if (m_channelIds[ch] != 0 && !m_channelLoops[ch] && Mix_Playing(ch))
            return true;
    return false;
}

void MixerAudio::stopEffect(int id) {
    if (id <= 0)
        return;
    for (int ch = 0; ch < kChannels; ++ch) {
        // A finished effect's channel may since play another one: leave that alone.
        if (m_channelIds[ch] == id) {
            if (Mix_Playing(ch))
                Mix_HaltChannel(ch);
            m_channelIds[ch] = 0;
        }
    }
}

void MixerAudio::pauseAll() {
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

// m_nextId runs on, so an id from before cannot match a later effect.
void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(m_channelIds.begin(), m_channelIds.end(), 0);
}

}  // namespace kk::sdl
