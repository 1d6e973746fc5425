#include "tools/hand_watch.h"

#include <cmath>

namespace {

// At rotation 0 the hand points up: the fingertip is at the top of the picture, centred.
constexpr float kTipX = 0.5f, kTipY = 0.97f;
// A hand that pulsed within so many frames is pulsing; one that stood this long after
// moving points where it is, even without a pulse.
constexpr long kPulseFrames = 30;
constexpr int kStandFrames = 90;
// A hand that showed and stood this long without moving points where it is.
constexpr int kPointFrames = 30;

bool shownAlongChain(const kk::Node& n) {
    for (const kk::Node* p = &n; p; p = p->parent())
        if (!p->isVisible())
            return false;
    return n.opacity() > 0;
}

void findHands(const kk::Node& n, std::vector<const kk::Node*>& out) {
    if (auto* s = dynamic_cast<const kk::Sprite*>(&n); s && s->picture() == kHandPicture)
        out.push_back(&n);
    for (const auto& c : n.children()) findHands(*c, out);
}

float length(kk::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

void HandWatch::refresh(const kk::Node& scene) {
    m_found.clear();
    findHands(scene, m_found);
    std::vector<Track> kept;
    kept.reserve(m_found.size());
    for (const kk::Node* n : m_found) {
        Track t;
        for (Track& old : m_tracks)
            if (old.node.lock().get() == n)
                t = old;
        if (t.node.expired()) {
            t.node = n->shared_from_this();
            t.seen.id = m_nextId++;
            look(t);
        }
        kept.push_back(t);
    }
    // A hand gone with its scene (or taken out of it) hides.
    for (const Track& old : m_tracks) {
        bool still = false;
        for (const Track& t : kept) still = still || t.seen.id == old.seen.id;
        if (!still && old.shown)
            note(Change::Hide, old, old.seen.tip);
    }
    m_tracks.swap(kept);
}

void HandWatch::follow() {
    ++m_frame;
    for (Track& t : m_tracks) look(t);
}

std::vector<HandWatch::Change> HandWatch::takeChanges() {
    std::vector<Change> out;
    out.swap(m_changes);
    return out;
}

void HandWatch::note(Change::Kind kind, const Track& t, kk::Vec2 tip) {
    if (m_recording)
        m_changes.push_back({kind, t.seen.id, tip});
}

std::string HandWatch::describe() const {
    auto cell = [](kk::Vec2 p) {
        return std::to_string(static_cast<int>(std::floor(p.x / 48))) + "," +
               std::to_string(static_cast<int>(std::floor(p.y / 48)));
    };
    std::string out;
    for (const Track& t : m_tracks) {
        if (t.seen.swept)
            out += "|hand from " + cell(t.seen.middleFrom);
        else if (t.shown && t.still)
            out += "|hand " + cell(t.middle);
    }
    return out;
}

std::vector<HandWatch::Seen> HandWatch::remembered() const {
    std::vector<Seen> out;
    for (const Track& t : m_tracks)
        if (t.seen.swept) {
            Seen s = t.seen;
            s.tip = s.from;
            s.middle = s.middleFrom;
            out.push_back(s);
        }
    return out;
}

std::vector<HandWatch::Seen> HandWatch::shown(kk::Size screen) const {
    std::vector<Seen> out;
    const kk::Rect r(0, 0, screen.width, screen.height);
    for (const Track& t : m_tracks)
        if (t.shown && r.containsPoint(t.middle))
            out.push_back(t.seen);
    return out;
}

void HandWatch::look(Track& t) {
    auto n = t.node.lock();
    if (!n)
        return;
    const kk::Affine toScreen = n->nodeToWorldTransform();
    const kk::Size c = n->contentSize();
    const kk::Vec2 middle = toScreen.apply({c.width / 2, c.height / 2});
    const kk::Vec2 tip = toScreen.apply({c.width * kTipX, c.height * kTipY});
    // A hand parked off the screen shows nothing.
    const bool shown = shownAlongChain(*n) &&
                       kk::Rect(0, 0, m_screen.width, m_screen.height).containsPoint(middle);
    auto far = [&](kk::Vec2 a, kk::Vec2 b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) > m_screen.width / 12;
    };
    const kk::Vec2 arm = tip - middle;
    const float angle = std::atan2(arm.y, arm.x) * 180 / static_cast<float>(M_PI);
    const float reach = length(arm);
    const float oldReach = length(t.seen.tip - t.middle);
    // A sweep moves a few points a frame; a hand put somewhere else in one frame shows
    // something new.
    const bool jumped = shown && t.shown && far(middle, t.middle);
    if (shown && (!t.shown || jumped)) {
        // Shown again where its sweep started, it is the next round of that sweep; anywhere
        // else, even close by, it shows something new (the knife moved on a little, say).
        if (jumped || (t.seen.swept && length(middle - t.seen.middleFrom) > m_screen.width / 200))
            t.seen.swept = false;
        t.wayFrom = t.wayTo = tip;
        t.middleFrom = t.middleTo = middle;
        t.moving = false;
        t.restFrames = 0;
        t.reported = tip;
        note(t.shown ? Change::Move : Change::Show, t, tip);
    } else if (shown && !(middle == t.middle)) {
        t.wayTo = tip;  // a turn on the spot is not part of the way
        t.middleTo = middle;
        t.moving = true;
    } else if (!shown && t.shown && t.moving && !far(middle, t.middle)) {
        // Hidden where it stopped: that was a sweep (one parked away mid-way was not).
        t.seen.swept = true;
        t.seen.from = t.wayFrom;
        t.seen.to = t.wayTo;
        t.seen.middleFrom = t.middleFrom;
        t.seen.middleTo = t.middleTo;
    }
    if (!shown && t.shown)
        note(Change::Hide, t, t.seen.tip);
    const bool rests = shown && t.shown && length(middle - t.middle) < 0.5f &&
                       std::abs(std::remainder(angle - t.angle, 360.0f)) < 0.5f;
    t.restFrames = rests ? t.restFrames + 1 : 0;
    // Come to rest somewhere new after moving: the place it now points at.
    if (t.restFrames == 1 && t.moving && length(tip - t.reported) > m_screen.width / 170) {
        t.reported = tip;
        note(Change::Move, t, tip);
    }
    if (shown && t.shown && std::abs(reach - oldReach) > 0.2f)
        t.lastPulse = m_frame;
    if (shown)
        t.lastShown = m_frame;
    t.still = middle == t.middle;
    t.shown = shown;
    t.middle = middle;
    t.angle = angle;
    t.seen.tip = tip;
    t.seen.middle = middle;
    t.seen.pulsing = shown && t.lastPulse > 0 && m_frame - t.lastPulse <= kPulseFrames;
    t.seen.pointing = t.seen.pulsing || (shown && !t.moving && t.restFrames >= kPointFrames) ||
                      (shown && t.restFrames >= kStandFrames);
    t.seen.sweeping = shown && t.moving && !t.seen.pulsing && t.restFrames < kStandFrames;
    t.seen.hiddenFor = m_frame - t.lastShown;
}
