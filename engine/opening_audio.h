// Sound whose device opens on a thread of its own, so the first frame does not wait for
// the system to find a sound card. What the game asks for meanwhile waits in order and is
// played once the device is open, except one-shot effects whose moment has passed; when
// the device cannot open, the game plays silently (the opener says why, once).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace kk {

class OpeningAudio : public Audio {
public:
    using Open = std::function<std::unique_ptr<Audio>()>;
    // Starts `open` on its own thread. `now` is a clock in seconds; a one-shot effect
    // still waiting `patience` seconds after it was asked for is dropped.
    explicit OpeningAudio(Open open, std::function<double()> now = nullptr, double patience = 0.25);
    ~OpeningAudio() override { close(); }
    OpeningAudio(const OpeningAudio&) = delete;
    OpeningAudio& operator=(const OpeningAudio&) = delete;

    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    bool effectSounding() override;

    // Waits for the opening to end and closes the device; silent from then on.
    void close();
    // Plays what waited once the device is open. False while it is still opening.
    bool poll();
    // The open device; null while opening, or for good when it could not open.
    Audio* device() { return m_device.get(); }
    // Holds music and effects (a minimised window); kept across the opening.
    void setPaused(bool paused);
    // How the device is held and let go again.
    std::function<void(Audio&, bool paused)> onPause;

private:
    struct Request {
        enum class Kind { Music, Volume, Effect, Stop, StopAll };
        explicit Request(Kind k) : kind(k) {}
        Kind kind;
        std::string file;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1, volume = 1;
        int id = 0;  // the id handed out for an effect, or the one to stop
        double at = 0;
    };
    Audio& live();  // the device, or silence when it failed
    void handOver();

    std::function<double()> m_now;
    double m_patience;
    std::unique_ptr<Audio> m_opened;  // written by the thread, read after `m_done`
    std::atomic<bool> m_done{false};
    std::thread m_thread;
    bool m_open = false;  // handed over (or failed) on this thread
    std::unique_ptr<Audio> m_device;
    SilentAudio m_silent;
    std::vector<Request> m_waiting;
    // Ids handed out while opening, to the device's own ids.
    std::unordered_map<int, int> m_ids;
    int m_nextWaitingId = 1 << 30;  // far above the device's ids
    bool m_paused = false;
};

}  // namespace kk
