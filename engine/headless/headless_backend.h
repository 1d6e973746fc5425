// No window: a fixed screen size, silent sound, virtual time as fast as the machine goes.
// Screenshots need an offscreen renderer (the SDL one), handed in when available; with a
// `room` they show the screen in its middle, as a window of that size would.
#pragma once

#include <memory>

#include "engine/backend.h"

namespace kk {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Size screen, std::unique_ptr<OffscreenRenderer> renderer = nullptr,
                             Size room = {})
        : m_screen(screen), m_room(room), m_renderer(std::move(renderer)) {}
    Size screenSize() const override { return m_screen; }
    Audio& audio() override { return m_audio; }
    bool takeInput(std::vector<InputEvent>&) override { return true; }
    void present(const std::vector<DrawItem>&, const FrameScene&) override {}
    bool writePng(const std::vector<DrawItem>& items, const std::string& path) override;
    bool isRealTime() const override { return false; }

private:
    Size m_screen;
    Size m_room;  // empty: the screen's own size
    SilentAudio m_audio;
    std::unique_ptr<OffscreenRenderer> m_renderer;
};

}  // namespace kk
