/*
 * Passes the game's music and effect calls on to the page's script, turning file names into
 * resource paths on the way. Names that fail the listing check are not sent as sounds to play, and
 * effect ids are handed out here, so no call needs an answer from the page.
 */
#include "engine/web/web_audio.h"

#include <emscripten.h>

#include "engine/resources.h"

// The page's sound (engine/web/page/page.js) does the work; these only hand it the calls.
EM_JS(void, kk_js_music, (const char* url, int loop),
      { KK.audio.music(UTF8ToString(url), !!loop); });
EM_JS(void, kk_js_music_volume, (float volume), { KK.audio.musicVolume(volume); });
EM_JS(void, kk_js_effect, (int id, const char* url, int loop, float pitch, float pan, float gain),
      { KK.audio.effect(id, UTF8ToString(url), !!loop, pitch, pan, gain); });
EM_JS(void, kk_js_stop_effect, (int id), { KK.audio.stopEffect(id); });
EM_JS(void, kk_js_stop_effects, (), { KK.audio.stopEffects(); });
EM_JS(void, kk_js_audio_hold, (int hold), { KK.audio.hold(!!hold); });

namespace kk::web {

void PageAudio::playMusic(const std::string& file, bool loop) {
    if (!checkSoundFileListed(file)) {
        // The music playing is replaced all the same, as on the desktop.
        kk_js_music("", 0);
        return;
    }
    kk_js_music(resourcePath(file).c_str(), loop);
}

void PageAudio::setMusicVolume(float volume) {
    kk_js_music_volume(volume);
}

int PageAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (!checkSoundFileListed(file))
        return 0;
    // Ids count up from 1, which leaves 0 to mean that nothing was started; stopEffect ignores it.
    const int id = m_nextId++;
    // The path is a temporary; the page's side copies it into a script string before this call
    // returns.
    kk_js_effect(id, resourcePath(file).c_str(), loop, pitch, pan, gain);
    return id;
}

void PageAudio::stopEffect(int id) {
    if (id > 0)
        kk_js_stop_effect(id);
}

void PageAudio::stopAllEffects() {
    kk_js_stop_effects();
}

void PageAudio::pauseAll() {
    kk_js_audio_hold(1);
}

void PageAudio::resumeAll() {
    kk_js_audio_hold(0);
}

}  // namespace kk::web
