#include "engine/audio.h"

#include <fstream>
#include <set>

#include "engine/log.h"
#include "engine/resources.h"

namespace kk {

bool checkSoundFile(const std::string& file) {
    static std::set<std::string> reported;
    const std::string path = resourcePath(file);
    if (!path.empty() && std::ifstream(path, std::ios::binary).good())
        return true;
    if (reported.insert(file).second)
        warn("missing sound: %s is not in %s (staying silent)", file.c_str(),
             resourceDir().c_str());
    return false;
}

void SilentAudio::playMusic(const std::string& file, bool) {
    checkSoundFile(file);
}

int SilentAudio::playEffect(const std::string& file, bool, float, float, float) {
    return checkSoundFile(file) ? m_nextId++ : 0;
}

}  // namespace kk

#include "engine/recording_audio.h"

namespace kk {

Audio& RecordingAudio::inner() {
    if (m_source)
        if (Audio* a = m_source())
            return *a;
    return m_inner ? *m_inner : static_cast<Audio&>(m_silent);
}

void RecordingAudio::record(AudioCall c) {
    if (observer) observer(c);
    if (keepHistory) calls.push_back(std::move(c));
}

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    record({AudioCall::Kind::Music, file, loop});
    inner().playMusic(file, loop);
}

void RecordingAudio::setMusicVolume(float volume) {
    record({AudioCall::Kind::MusicVolume, "", false, volume});
    inner().setMusicVolume(volume);
}

int RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                               float gain) {
    record({AudioCall::Kind::Effect, file, loop, gain, pitch, pan});
    const int id = inner().playEffect(file, loop, pitch, pan, gain);
    if (loop && id > 0) m_loops.insert(id);
    return id;
}

void RecordingAudio::stopEffect(int id) {
    record({AudioCall::Kind::StopEffect, "", false, static_cast<float>(id)});
    m_loops.erase(id);
    inner().stopEffect(id);
}

void RecordingAudio::stopAllEffects() {
    record({AudioCall::Kind::StopAllEffects, ""});
    m_loops.clear();
    inner().stopAllEffects();
}

}  // namespace kk
