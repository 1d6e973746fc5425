#include "app/assist.h"

#include <cmath>

#include "app/scene_layer.h"
#include "engine/director.h"

namespace {

// A press's tap: the finger down this long, as a child's is.
constexpr float kTapHold = 0.15f;
// A press's sweep: the finger rests on the piece, carries it along the hand's way in the
// time the hand takes, and rests again before it lets go.
constexpr float kSweepHold = 0.15f;
constexpr float kSweepTravel = 1.0f;
constexpr float kSweepRest = 0.1f;
// While the screen is busy a press waits, asking the step again this often (frames).
constexpr int kAskEvery = 6;
// The touch the presses' gestures use.
constexpr int kSwitchFinger = 0;

// gentle: a tap this near the fingertip (design units) counts as one at the fingertip; a
// drag that starts this near where the hand's sweep starts takes the piece the hand shows.
constexpr float kTapReach = 60;
constexpr float kTakeReach = 90;
// A tap hint within this of the one the last touch began under is the same tap repeated.
constexpr float kSameTap = 40;
// Carried this part of the way, a piece let go glides the rest, at this speed (design
// units a second) and never quicker than the shortest glide.
constexpr float kGlideFrom = 1.0f / 3;
constexpr float kGlideSpeed = 900;
constexpr float kShortestGlide = 0.15f;

kk::Director& director() {
    return kk::Director::instance();
}

std::string designPoint(kk::Vec2 p) {
    const kk::Size s = director().visibleSize();
    return "[" + std::to_string(std::lround(p.x * 1024 / s.width)) + "," +
           std::to_string(std::lround(p.y * 768 / s.height)) + "]";
}

bool shownAlongChain(const kk::Node& n) {
    for (const kk::Node* p = &n; p; p = p->parent())
        if (!p->isVisible())
            return false;
    return n.opacity() > 0;
}

// The thing a repeated tap works on: the smallest picture drawn under the fingertip,
// short of the scene's backgrounds (a quarter of the screen or more) and of the hand.
void smallestUnder(const kk::Node& n, kk::Vec2 tip, float maxArea, kk::Rect& best) {
    auto* s = dynamic_cast<const kk::Sprite*>(&n);
    if (s && s->picture() != "hand.png" && shownAlongChain(n)) {
        const kk::Size c = n.contentSize();
        const kk::Rect box =
            n.nodeToWorldTransform().applyToRect(kk::Rect(0, 0, c.width, c.height));
        const float area = box.size.width * box.size.height;
        if (box.containsPoint(tip) && area < maxArea &&
            (best.empty() || area < best.size.width * best.size.height))
            best = box;
    }
    for (const auto& child : n.children()) smallestUnder(*child, tip, maxArea, best);
}

bool onTheWorkedThing(const kk::Scene& scene, kk::Vec2 tip, kk::Vec2 p) {
    const kk::Size s = director().visibleSize();
    kk::Rect best;
    smallestUnder(scene, tip, s.width * s.height / 4, best);
    return !best.empty() && best.containsPoint(p);
}

}  // namespace

bool parseAssistLevel(const std::string& word, AssistLevel& out) {
    for (AssistLevel l : {AssistLevel::Off, AssistLevel::Gentle, AssistLevel::Switch})
        if (word == assistLevelName(l)) {
            out = l;
            return true;
        }
    return false;
}

const char* assistLevelName(AssistLevel level) {
    switch (level) {
        case AssistLevel::Gentle: return "gentle";
        case AssistLevel::Switch: return "switch";
        case AssistLevel::Off: break;
    }
    return "off";
}

Assist& Assist::instance() {
    static Assist assist;
    return assist;
}

void Assist::setLevel(AssistLevel level) {
    m_level = level;
    install();
}

void Assist::install() {
    m_pressed = false;
    m_askIn = 0;
    m_stroke.reset();
    m_snapped.reset();
    m_carried.reset();
    m_lastTapHint.reset();
    m_lastTapScene.reset();
    m_done = 0;
    director().setInputFilter(m_level == AssistLevel::Off ? nullptr : this);
}

int Assist::framesFor(float seconds) const {
    return static_cast<int>(std::lround(seconds / director().animationInterval()));
}

float Assist::designUnits(kk::Vec2 a, kk::Vec2 b) const {
    const kk::Size s = director().visibleSize();
    const float dx = (a.x - b.x) * 1024 / s.width, dy = (a.y - b.y) * 768 / s.height;
    return std::sqrt(dx * dx + dy * dy);
}

void Assist::acted(const char* gesture, kk::Vec2 from, kk::Vec2 to) {
    if (onActed)
        onActed(std::string("\"level\":\"") + assistLevelName(m_level) + "\",\"gesture\":\"" +
                gesture + "\",\"from\":" + designPoint(from) + ",\"to\":" + designPoint(to));
}

bool Assist::touch(Phase phase, int id, kk::Vec2 p) {
    if (m_level == AssistLevel::Switch)
        return switchTouch(phase);
    if (m_level == AssistLevel::Gentle)
        return gentleTouch(phase, id, p);
    return false;
}

bool Assist::keyPressed(int code) {
    if (m_level != AssistLevel::Switch || code != kk::kKeySelect)
        return false;
    press();
    return true;
}

// Every touch is a press: where it lands does not matter, and no scene sees it.
bool Assist::switchTouch(Phase phase) {
    if (phase == Phase::Began)
        press();
    return true;
}

void Assist::press() {
    if (!m_stroke)
        m_pressed = true;  // during the gesture a press is ignored
}

void Assist::frame() {
    if (m_stroke) {
        stepStroke();
        return;
    }
    if (!m_pressed || m_level != AssistLevel::Switch)
        return;
    if (m_askIn > 0) {
        --m_askIn;
        return;
    }
    kk::Scene* scene = director().runningScene();
    if (!scene || director().isChangingScene())
        return;
    const std::optional<HintGesture> g = SceneLayer::askStepGesture(*scene);
    if (!g) {
        m_askIn = kAskEvery;
        return;
    }
    m_pressed = false;
    ++m_done;
    const bool sweep = g->kind == HintGesture::Sweep;
    acted(sweep ? "sweep" : "tap", g->from, g->to);
    startStroke(kSwitchFinger, g->from, g->to, sweep ? kSweepTravel : 0);
    if (!sweep) {
        m_stroke->hold = framesFor(kTapHold);
        m_stroke->rest = 0;
    }
    stepStroke();
}

void Assist::startStroke(int id, kk::Vec2 from, kk::Vec2 to, float travelSeconds) {
    Stroke s;
    s.id = id;
    s.from = from;
    s.to = to;
    s.hold = framesFor(kSweepHold);
    s.travel = travelSeconds > 0 ? std::max(1, framesFor(travelSeconds)) : 0;
    s.rest = framesFor(kSweepRest);
    if (kk::Scene* scene = director().runningScene())
        s.scene = scene->shared_from_this();
    m_stroke = s;
}

void Assist::stepStroke() {
    Stroke& s = *m_stroke;
    // A scene left meanwhile took the touch with it.
    if (s.scene.expired() || director().runningScene() != s.scene.lock().get()) {
        m_stroke.reset();
        return;
    }
    const int f = s.frame++;
    if (f == 0) {
        director().dispatchTouchBegan(s.id, s.from);
    } else if (f > s.hold && f <= s.hold + s.travel) {
        const float t = static_cast<float>(f - s.hold) / static_cast<float>(s.travel);
        director().dispatchTouchMoved(s.id, s.from + (s.to - s.from) * t);
    } else if (f >= s.hold + s.travel + s.rest) {
        director().dispatchTouchEnded(s.id, s.to);
        m_stroke.reset();
    }
}

bool Assist::gentleTouch(Phase phase, int id, kk::Vec2 p) {
    if (m_stroke)
        return true;  // a piece gliding home: the next touch waits for it to land
    if (phase == Phase::Began) {
        m_snapped.reset();
        m_carried.reset();
        kk::Scene* scene = director().runningScene();
        if (!scene || director().isChangingScene())
            return false;
        const std::optional<HintGesture> g = SceneLayer::shownGesture(*scene);
        if (m_lastTapScene.lock().get() != scene || (g && g->kind != HintGesture::Tap))
            m_lastTapHint.reset();
        // A step of repeated taps puts its hand away after a tap, or shows it again where
        // it was: either way the next tap is the same one again.
        const bool repeated =
            m_lastTapHint && (!g || designUnits(*m_lastTapHint, g->from) <= kSameTap);
        std::optional<kk::Vec2> tip;
        if (g && g->kind == HintGesture::Tap)
            tip = g->from;
        else if (!g && repeated)
            tip = m_lastTapHint;
        if (tip) {
            m_lastTapHint = *tip;
            m_lastTapScene = scene->shared_from_this();
            const bool near = g && designUnits(p, *tip) <= kTapReach;
            if (near || (repeated && onTheWorkedThing(*scene, *tip, p))) {
                m_snapped = id;
                m_snapBy = *tip - p;
                acted("tap", p, *tip);
                director().dispatchTouchBegan(id, *tip);
                return true;
            }
        } else if (g && designUnits(p, g->from) <= kTakeReach) {
            m_carried = id;
            m_carriedSweep = *g;
            m_takenAt = p;
        }
        return false;
    }
    if (m_snapped == id) {
        const kk::Vec2 q = p + m_snapBy;
        if (phase == Phase::Moved) {
            director().dispatchTouchMoved(id, q);
            return true;
        }
        m_snapped.reset();
        if (phase == Phase::Ended) {
            director().dispatchTouchEnded(id, q);
            return true;
        }
        return false;
    }
    if (m_carried != id || phase == Phase::Moved)
        return false;
    m_carried.reset();
    if (phase != Phase::Ended)
        return false;
    const kk::Vec2 to = m_carriedSweep.to, way = to - m_takenAt;
    const float whole = way.x * way.x + way.y * way.y;
    const kk::Vec2 done = p - m_takenAt;
    if (whole <= 0 || (done.x * way.x + done.y * way.y) / whole < kGlideFrom ||
        designUnits(p, to) < 1)
        return false;
    acted("glide", p, to);
    startStroke(id, p, to, std::max(kShortestGlide, designUnits(p, to) / kGlideSpeed));
    // The finger is already down: the piece goes on from where it was let go.
    m_stroke->frame = 1;
    m_stroke->hold = 0;
    m_stroke->rest = 0;
    return true;
}
