// Sound as the game asks for it. Files are named relative to the resources folder.
#pragma once

#include <string>

namespace kk {

class Audio {
public:
    virtual ~Audio() = default;
    // Starts the music from the beginning, replacing any music playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Returns an id that stopEffect takes. A missing file plays nothing.
    virtual int playEffect(const std::string& file, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    // A one-shot effect is still sounding (a looping one never ends by itself).
    virtual bool effectSounding() { return false; }
};

// Plays nothing; says once per file when a sound file is missing or broken.
class SilentAudio : public Audio {
public:
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float) override {}
    int playEffect(const std::string& file, bool, float, float, float) override;
    void stopEffect(int) override {}
    void stopAllEffects() override {}

private:
    int m_nextId = 1;
};

// True when the sound file exists and starts as a sound does (checked once per path);
// otherwise logs one line naming it, once.
bool checkSoundFile(const std::string& file);
// As checkSoundFile, but only that the file is there: for a platform that fetches and
// decodes its sounds itself, where the files stand in for their names.
bool checkSoundFileListed(const std::string& file);
// Every verdict forgotten, so each file is looked at (and named) again: for a resources
// folder whose files changed, as between tests.
void forgetSoundChecks();

}  // namespace kk
