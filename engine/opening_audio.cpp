/*
 * Calls for sound start with poll(), which settles their path: once the opening has ended they go
 * through live() to the device or to silence, and until then they join m_waiting as a Request. The
 * first poll() to see m_done joins the thread, takes the device and lets handOver() replay the
 * queue in the order it was filled. Of the members, the opening thread writes just m_opened and
 * m_done; the others have no lock and belong to the calling thread.
 */
#include "engine/opening_audio.h"

#include <chrono>

namespace kk {

// The thread starts within the initialiser list, so m_opened and m_done must stay declared ahead
// of m_thread: members are built in declaration order.
OpeningAudio::OpeningAudio(Open open, std::function<double()> now, double patience)
    : m_now(now ? std::move(now)
                : [] {
                      return std::chrono::duration<double>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                          .count();
                  }),
      m_patience(patience),
      m_thread([this, open = std::move(open)] {
          m_opened = open ? open() : nullptr;
          // Set after m_opened, so a reader that sees true also sees the finished pointer.
          m_done = true;
      }) {}

void OpeningAudio::close() {
    if (m_thread.joinable())
        m_thread.join();
    // From here poll() answers true without a device, so later calls reach m_silent and nothing
    // queues again.
    m_open = true;
    m_waiting.clear();
    m_ids.clear();
    m_device.reset();
    m_opened.reset();
}

bool OpeningAudio::poll() {
    if (m_open)
        return true;
    if (!m_done)
        return false;
    m_thread.join();
    m_device = std::move(m_opened);
    // Must precede handOver(): its stops call poll() again, which would otherwise join the thread
    // a second time.
    m_open = true;
    handOver();
    return true;
}

void OpeningAudio::handOver() {
    std::vector<Request> waiting;
    waiting.swap(m_waiting);
    if (!m_device) {
        m_ids.clear();  // silent: the files were checked when asked for
        return;
    }
    // Held before the replay, so a pause asked for during the opening covers these sounds too.
    if (m_paused && onPause)
        onPause(*m_device, true);
    const double now = m_now();
    for (const Request& r : waiting) {
        switch (r.kind) {
            case Request::Kind::Music: m_device->playMusic(r.file, r.loop); break;
            case Request::Kind::Volume: m_device->setMusicVolume(r.volume); break;
            // With the default patience of 0.25, a one-shot asked for at 10.0 s and replayed at
            // 10.3 s is dropped and gets no entry in m_ids.
            case Request::Kind::Effect:
                // A tap's sound heard late sounds wrong; a loop is still wanted.
                if (r.loop || now - r.at <= m_patience)
                    m_ids[r.id] = m_device->playEffect(r.file, r.loop, r.pitch, r.pan, r.gain);
                break;
            case Request::Kind::Stop: stopEffect(r.id); break;
            case Request::Kind::StopAll: stopAllEffects(); break;
        }
    }
}

bool OpeningAudio::effectSounding() {
    if (poll())
        return live().effectSounding();
    for (const Request& r : m_waiting)
        if (r.kind == Request::Kind::Effect && !r.loop)
            return true;
    return false;
}

Audio& OpeningAudio::live() {
    return m_device ? static_cast<Audio&>(*m_device) : m_silent;
}

void OpeningAudio::playMusic(const std::string& file, bool loop) {
    if (poll())
        return live().playMusic(file, loop);
    if (!checkSoundFile(file))
        return;
    Request r(Request::Kind::Music);
    r.file = file;
    r.loop = loop;
    m_waiting.push_back(std::move(r));
}

void OpeningAudio::setMusicVolume(float volume) {
    if (poll())
        return live().setMusicVolume(volume);
    Request r(Request::Kind::Volume);
    r.volume = volume;
    m_waiting.push_back(std::move(r));
}

int OpeningAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                             float gain) {
    if (poll())
        return live().playEffect(file, loop, pitch, pan, gain);
    if (!checkSoundFile(file))
        return 0;
    Request r(Request::Kind::Effect);
    r.file = file;
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    // The caller keeps this id after the opening; stopEffect() turns it into the device's own
    // through m_ids.
    r.id = m_nextWaitingId++;
    r.at = m_now();
    m_waiting.push_back(std::move(r));
    return m_waiting.back().id;
}

void OpeningAudio::stopEffect(int id) {
    if (!poll()) {
        Request r(Request::Kind::Stop);
        r.id = id;
        m_waiting.push_back(std::move(r));
        return;
    }
    const auto found = m_ids.find(id);
    if (found != m_ids.end()) {
        id = found->second;
        m_ids.erase(found);
    }
    live().stopEffect(id);
}

void OpeningAudio::stopAllEffects() {
    if (!poll()) {
        m_waiting.push_back(Request(Request::Kind::StopAll));
        return;
    }
    m_ids.clear();
    live().stopAllEffects();
}

void OpeningAudio::setPaused(bool paused) {
    // Stored first, because poll() may run handOver(), which reads it.
    m_paused = paused;
    if (poll() && m_device && onPause)
        onPause(*m_device, paused);
}

}  // namespace kk
