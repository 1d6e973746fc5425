/*
 * Checks sound files and passes sound calls on. The silent player makes no sound but runs each
 * requested file through the check, which keeps its verdict by resolved path until the verdicts
 * are cleared. The recording player notes a call first, then forwards it to whichever player is
 * current, and keeps the ids of loops started and not yet stopped.
 */
#include "engine/audio.h"

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sound_file.h"

namespace kk {

namespace {

// The verdict per path, so a sound played a thousand times is looked at once.
std::map<std::string, bool>& verdicts() {
    static std::map<std::string, bool> checked;
    return checked;
}

bool check(const std::string& file, bool readHeader) {
    auto& checked = verdicts();
    const std::string path = resourcePath(file);
    const auto found = checked.find(path);
    if (found != checked.end())
        return found->second;
    // With an error code passed, exists() returns false on a file system error instead of
    // throwing, so such a file counts as missing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        warn("missing sound: %s is not in %s (staying silent)", file.c_str(),
             resourceDir().c_str());
        return checked[path] = false;
    }
    const std::string problem = readHeader ? soundFileProblem(path) : "";
    if (!problem.empty())
        warn("missing sound: %s cannot be played (%s %s)", file.c_str(), path.c_str(),
             problem.c_str());
    return checked[path] = problem.empty();
}

}  // namespace

bool checkSoundFile(const std::string& file) {
    return check(file, true);
}

bool checkSoundFileListed(const std::string& file) {
    return check(file, false);
}

void forgetSoundChecks() {
    verdicts().clear();
}

void SilentAudio::playMusic(const std::string& file, bool) {
    checkSoundFile(file);
}

int SilentAudio::playEffect(const std::string& file, bool, float, float, float) {
    // Ids count up from 1, and 0 means nothing plays; a failed check uses up no id.
    return checkSoundFile(file) ? m_nextId++ : 0;
}

}  // namespace kk

#include "engine/recording_audio.h"

namespace kk {

// Asked afresh on each call: the source's player first, then the inner one, then the silent one,
// so there is always a player to forward to.
Audio& RecordingAudio::inner() {
    if (m_source)
        if (Audio* a = m_source())
            return *a;
    return m_inner ? *m_inner : static_cast<Audio&>(m_silent);
}

void RecordingAudio::record(AudioCall c) {
    // The observer must run before the move below, which may empty the call.
    if (observer)
        observer(c);
    if (keepHistory)
        calls.push_back(std::move(c));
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
    // Gain comes before pitch and pan here, in the slot that holds the volume for a music volume
    // call.
    record({AudioCall::Kind::Effect, file, loop, gain, pitch, pan});
    const int id = inner().playEffect(file, loop, pitch, pan, gain);
    // One-shots end by themselves, so only loops that really started are kept.
    if (loop && id > 0)
        m_loops.insert(id);
    return id;
}

void RecordingAudio::stopEffect(int id) {
    // The id travels in that same float slot: id 7 is recorded as 7.0.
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
