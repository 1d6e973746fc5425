// Music and sound effects on SDL_mixer. Private to the SDL backend.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace kk::sdl {

// Owns the audio device, the music and the cached effect chunks; closes them all when
// destroyed, so it must go before SDL itself is shut down.
class MixerAudio : public Audio {
public:
    // Opens the audio device, or gives null (and logs one line) when there is none.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    // Only pitch 1 is played as asked; other pitches play at normal speed.
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    bool effectSounding() override;
    // While the game is in the background: music and effects hold where they are.
    void pauseAll();
    void resumeAll();

private:
    MixerAudio();
    // Null (logged once) when the file cannot be decoded.
    Mix_Chunk* chunk(const std::string& file);
    int freeChannel() const;

    Mix_Music* m_music = nullptr;
    std::map<std::string, Mix_Chunk*> m_chunks;
    // The effect id each channel was last given.
    std::vector<int> m_channelIds;
    std::vector<bool> m_channelLoops;
    int m_nextId = 1;
};

}  // namespace kk::sdl
