// The assist a parent chooses for a child who cannot yet play by aiming: never stored.
//   off     the game as it is.
//   gentle  a piece carried a third of the way toward where the hand shows, and let go,
//           glides there and lands; a tap near the hand's fingertip, or a repeated tap on
//           the thing being worked, counts as a tap at the fingertip.
//   switch  any press (Space, Enter, a mouse button, a touch anywhere) does the gesture
//           the hand shows, as a child's finger would, through the normal touches.
// It sits between the input and the scenes and reads the step's hint from the scene
// layer; no screen knows of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/hint_gesture.h"
#include "engine/node.h"
#include "engine/touch.h"

enum class AssistLevel { Off, Gentle, Switch };

// "off", "gentle" or "switch".
bool parseAssistLevel(const std::string& word, AssistLevel& out);
const char* assistLevelName(AssistLevel level);

class Assist : public kk::InputFilter {
public:
    static Assist& instance();

    void setLevel(AssistLevel level);
    AssistLevel level() const { return m_level; }
    // Puts the assist between the director's input and the scenes (after every reset of
    // the director); off takes it out.
    void install();

    // Told each time the assist acts, with the trace event's fields.
    std::function<void(const std::string& fields)> onActed;
    // The gestures done for presses since the last install.
    long gesturesDone() const { return m_done; }

    bool touch(Phase phase, int id, kk::Vec2 p) override;
    bool keyPressed(int code) override;
    void frame() override;

private:
    // A gesture under way: the finger's way and the frames it takes.
    struct Stroke {
        int id = 0;
        kk::Vec2 from, to;
        int frame = 0, hold = 0, travel = 0, rest = 0;
        std::weak_ptr<const kk::Node> scene;  // the touch belongs to it
    };
    void press();
    bool switchTouch(Phase phase);
    bool gentleTouch(Phase phase, int id, kk::Vec2 p);
    void startStroke(int id, kk::Vec2 from, kk::Vec2 to, float travelSeconds);
    void stepStroke();
    void acted(const char* gesture, kk::Vec2 from, kk::Vec2 to);
    int framesFor(float seconds) const;
    float designUnits(kk::Vec2 a, kk::Vec2 b) const;

    AssistLevel m_level = AssistLevel::Off;
    bool m_pressed = false;  // a press waits for the screen
    int m_askIn = 0;         // frames before the step is asked again
    std::optional<Stroke> m_stroke;
    long m_done = 0;

    // gentle: a touch moved to the fingertip, by this offset
    std::optional<int> m_snapped;
    kk::Vec2 m_snapBy;
    // gentle: a piece taken where the hand's sweep starts, and the sweep
    std::optional<int> m_carried;
    HintGesture m_carriedSweep;
    kk::Vec2 m_takenAt;
    // gentle: the last tap hint a touch began under, to know a tap repeated
    std::optional<kk::Vec2> m_lastTapHint;
    std::weak_ptr<const kk::Node> m_lastTapScene;
};
