// Music and sound effects through the page's Web Audio. Private to the web backend.
#pragma once

#include <string>

#include "engine/audio.h"

namespace kk::web {

// The page decodes the MP3s itself and starts its audio at the first touch, as browsers
// require; music asked for before then starts at that touch, from the beginning.
class PageAudio : public Audio {
public:
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    // While the page is hidden: music and effects hold where they are.
    void pauseAll();
    void resumeAll();

private:
    int m_nextId = 1;
};

}  // namespace kk::web
