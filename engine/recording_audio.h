// Sound that remembers every call (for traces and tests) and passes it on.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace kk {

struct AudioCall {
    enum class Kind { Music, MusicVolume, Effect, StopEffect, StopAllEffects };
    Kind kind;
    std::string file;
    bool loop = false;
    float value = 0;  // music volume, or the effect's gain
    float pitch = 1, pan = 0;
};

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(Audio* inner = nullptr) : m_inner(inner) {}
    // Looks the inner sound up at each call (a backend made later, say).
    void setInnerSource(std::function<Audio*()> source) { m_source = std::move(source); }
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    bool effectSounding() override { return inner().effectSounding(); }

    // Every call, for tests. A long run (the monkey, a day of play) keeps none: the
    // observer sees each call as it happens, so memory stays flat.
    bool keepHistory = true;
    // Looping effects started and not stopped since (none are ever over by themselves).
    int loopingEffectsPlaying() const { return static_cast<int>(m_loops.size()); }

    std::vector<AudioCall> calls;
    std::function<void(const AudioCall&)> observer;

private:
    void record(AudioCall c);
    Audio& inner();
    std::function<Audio*()> m_source;
    Audio* m_inner;
    SilentAudio m_silent;
    std::set<int> m_loops;
};

}  // namespace kk
