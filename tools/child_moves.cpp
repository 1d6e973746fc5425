#include "tools/child_moves.h"

#include <algorithm>
#include <cmath>

namespace {

// A child's aim: each point off by up to this many design units.
constexpr float kOffBy = 20;
// A picture whose growing and shrinking turned twice within this many frames pulses.
constexpr long kBeatFrames = 150;
// A sweep hidden between its rounds for up to this many frames is still the hint.
constexpr long kBetweenRounds = 90;
// Taps on a dull picture before it is left alone.
constexpr int kDullAfter = 2;

float scaleOf(const kk::Affine& t) {
    return std::sqrt(t.a * t.a + t.b * t.b);
}

kk::Vec2 design(kk::Vec2 p, kk::Size screen) {
    return {p.x * 1024 / screen.width, p.y * 768 / screen.height};
}

std::string where(kk::Vec2 p, kk::Size screen) {
    const kk::Vec2 d = design(p, screen);
    return "(" + std::to_string(std::lround(d.x)) + ", " + std::to_string(std::lround(d.y)) + ")";
}

}  // namespace

void touchTargets(const std::vector<kk::ShownPicture>& shown, kk::Size screen, float stackedWithin,
                  std::vector<size_t>& out) {
    out.clear();
    const float third = screen.width * screen.height / 3;
    for (size_t k = 0; k < shown.size(); ++k) {
        const kk::ShownPicture& p = shown[k];
        if (!p.answersTouches || p.sprite->picture() == kHandPicture ||
            p.box.size.width * p.box.size.height > third)
            continue;
        auto stacked = [&](size_t j) {
            return std::abs(shown[j].box.midX() - p.box.midX()) < stackedWithin &&
                   std::abs(shown[j].box.midY() - p.box.midY()) < stackedWithin;
        };
        out.erase(std::remove_if(out.begin(), out.end(), stacked), out.end());
        out.push_back(k);
    }
}

std::string placeName(const kk::Scene& scene, const std::vector<kk::ShownPicture>& shown,
                      const HandWatch& hands) {
    std::vector<std::string> names;
    // Pictures at rest only: a stream running its frames or a picture sliding home is on
    // its way somewhere, not a place.
    for (const kk::ShownPicture& p : shown)
        if (p.sprite->picture() != kHandPicture && p.sprite->numberOfRunningActions() == 0)
            names.push_back(p.sprite->picture());
    std::sort(names.begin(), names.end());
    std::string key = scene.layerClassName();
    for (size_t k = 0; k < names.size();) {
        size_t same = k;
        while (same < names.size() && names[same] == names[k]) ++same;
        // Up to eight of a kind count (six pieces of each vegetable, say): more are only
        // more of the same.
        const size_t many = std::min<size_t>(same - k, 8);
        key += "|" + names[k] + (many > 1 ? "*" + std::to_string(many) : "");
        k = same;
    }
    return key + hands.describe();
}

void ChildEyes::clear() {
    m_hands = HandWatch(m_screen);
    m_shown.clear();
    m_pulsing.clear();
    m_beats.clear();
    m_frame = m_forgotAt = 0;
}

void ChildEyes::look(const kk::Scene& scene) {
    ++m_frame;
    m_hands.refresh(scene);
    m_hands.follow();
    seePictures(scene);
}

void ChildEyes::follow() {
    ++m_frame;
    m_hands.follow();
}

void ChildEyes::see(const kk::Scene& scene) {
    m_hands.refresh(scene);
    seePictures(scene);
}

void ChildEyes::seePictures(const kk::Scene& scene) {
    m_shown.clear();
    kk::shownPictures(scene, m_screen, m_shown);
    m_pulsing.assign(m_shown.size(), false);
    for (size_t k = 0; k < m_shown.size(); ++k) {
        const kk::ShownPicture& p = m_shown[k];
        Beat& b = m_beats[p.sprite];
        if (b.node.lock().get() != p.sprite) {
            b = Beat();
            b.node = p.sprite->shared_from_this();
        }
        const float s = scaleOf(p.toScreen);
        const int way = s > b.scale + 1e-4f ? 1 : s < b.scale - 1e-4f ? -1 : b.way;
        if (b.scale > 0 && b.way != 0 && way != b.way) {
            b.turns[0] = b.turns[1];
            b.turns[1] = m_frame;
        }
        b.way = way;
        b.scale = s;
        b.seen = m_frame;
        m_pulsing[k] = m_frame - b.turns[0] <= kBeatFrames;
    }
    // What has not been seen for a while is forgotten, so the table stays small.
    if (m_frame - m_forgotAt >= 120) {
        m_forgotAt = m_frame;
        for (auto it = m_beats.begin(); it != m_beats.end();)
            it = m_frame - it->second.seen > 60 ? m_beats.erase(it) : std::next(it);
    }
}

bool ChildEyes::pulses(size_t picture) const {
    return picture < m_pulsing.size() && m_pulsing[picture];
}

std::string ChildEyes::pictureAt(kk::Vec2 p) const {
    for (size_t k = m_shown.size(); k-- > 0;)
        if (m_shown[k].sprite->picture() != kHandPicture && m_shown[k].box.containsPoint(p))
            return m_shown[k].sprite->picture();
    return "";
}

kk::Vec2 ChildMoves::aim(kk::Vec2 p, kk::Size screen) {
    const float r = kOffBy * m_aimError * std::sqrt(m_dice.between(0, 1));
    const float a = m_dice.between(0, 2 * static_cast<float>(M_PI));
    return {p.x + r * std::cos(a) * screen.width / 1024,
            p.y + r * std::sin(a) * screen.height / 768};
}

float ChildMoves::pause() {
    return m_dice.below(6) == 0 ? m_dice.between(1.5f, 4.0f) : m_dice.between(0.3f, 1.2f);
}

ChildMove ChildMoves::touch(const ChildEyes& eyes, ChildMove m) {
    const kk::Size screen = eyes.screen();
    // One touch in five goes somewhere else on the screen.
    if (m_dice.below(5) == 0) {
        m = ChildMove();
        m.why = ChildMove::Stray;
        m.from = {m_dice.between(0, screen.width), m_dice.between(0, screen.height)};
        if (m_dice.below(4) == 0) {
            m.kind = ChildMove::Drag;
            m.to = {m_dice.between(0, screen.width), m_dice.between(0, screen.height)};
        } else {
            m.kind = ChildMove::Tap;
        }
    } else {
        m.from = aim(m.from, screen);
        m.to = aim(m.to, screen);
    }
    if (m.kind == ChildMove::Tap) {
        m.seconds = m_dice.between(0.05f, 0.3f);
    } else {
        m.seconds = m_dice.between(0.4f, 1.5f);
        m.wobble = m_dice.between(0, 10) * screen.width / 1024;
        m.sways = m_dice.between(0.5f, 2.5f);
    }
    return m;
}

ChildMove ChildMoves::next(const ChildEyes& eyes) {
    const kk::Size screen = eyes.screen();
    ChildMove m;
    const std::vector<HandWatch::Seen> hands = eyes.hands().shown(screen);
    // What a hand shows: a pulse or a point is a tap on the fingertip, a sweep seen whole a
    // drag along it; a hand on its way is watched first.
    const HandWatch::Seen* pointing = nullptr;
    const HandWatch::Seen* swept = nullptr;
    bool watching = false;
    for (const HandWatch::Seen& h : hands) {
        if (h.pulsing || h.pointing) {
            if (!pointing)
                pointing = &h;
        } else if (h.swept) {
            if (!swept)
                swept = &h;
        } else {
            watching = true;
        }
    }
    if (pointing) {
        m.kind = ChildMove::Tap;
        m.why = ChildMove::HandTap;
        m.from = pointing->tip;
        m.hint = "a hand pointing at " + where(pointing->tip, screen);
        return touch(eyes, m);
    }
    // Between the rounds of a sweep the hand hides a moment: it still shows the way.
    std::vector<HandWatch::Seen> between;
    if (!swept && !watching)
        for (const HandWatch::Seen& h : eyes.hands().remembered())
            if (h.hiddenFor > 0 && h.hiddenFor <= kBetweenRounds)
                between.push_back(h);
    if (!swept && !between.empty())
        swept = &between.front();
    if (swept) {
        m.kind = ChildMove::Drag;
        m.why = ChildMove::HandSweep;
        m.from = swept->from;
        m.to = swept->to;
        m.hint = "a hand sweeping from " + where(swept->from, screen) + " to " +
                 where(swept->to, screen);
        return touch(eyes, m);
    }
    if (watching) {
        m.why = ChildMove::Watch;
        m.seconds = m_dice.between(0.2f, 0.4f);
        return m;
    }

    // No hand: what pulses asks for a tap; else the child waits, and now and then taps
    // something drawn.
    const auto& shown = eyes.pictures();
    std::vector<size_t> pulsing;
    for (size_t k = 0; k < shown.size(); ++k)
        if (eyes.pulses(k) && shown[k].sprite->picture() != kHandPicture &&
            m_dull[shown[k].sprite->picture()] < kDullAfter)
            pulsing.push_back(k);
    auto aimAt = [&](size_t k, ChildMove::Why why) {
        m.kind = ChildMove::Tap;
        m.why = why;
        // The middle of what shows of it on the screen.
        const kk::Rect& b = shown[k].box;
        const float x0 = std::max(b.minX(), 0.0f), x1 = std::min(b.maxX(), screen.width);
        const float y0 = std::max(b.minY(), 0.0f), y1 = std::min(b.maxY(), screen.height);
        m.from = {(x0 + x1) / 2, (y0 + y1) / 2};
        m.target = shown[k].sprite->picture();
        return touch(eyes, m);
    };
    if (!pulsing.empty())
        return aimAt(m_dice.pick(pulsing), ChildMove::Pulse);
    if (m_dice.below(2) == 0) {
        touchTargets(shown, screen, 12 * screen.width / 1024, m_targets);
        std::vector<size_t> fresh;
        for (size_t k : m_targets)
            if (m_dull[shown[k].sprite->picture()] < kDullAfter)
                fresh.push_back(k);
        if (fresh.empty() && !m_targets.empty()) {
            m_dull.clear();  // everything tried: worth another go
            fresh = m_targets;
        }
        if (!fresh.empty())
            return aimAt(m_dice.pick(fresh), ChildMove::Drawn);
    }
    m.why = ChildMove::Pause;
    m.seconds = m_dice.between(0.8f, 2.0f);
    return m;
}

void ChildMoves::outcome(const ChildMove& move, bool progressed) {
    if (progressed)
        m_dull.clear();
    else if (!move.target.empty())
        ++m_dull[move.target];
}
