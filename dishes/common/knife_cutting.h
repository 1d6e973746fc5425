// The knife of the chopping boards (the burger's onion and tomato, the tikki's onion): the
// child picks up the knife, drags it until it touches a target (a guide line, or a small
// cutting mark), lets go and taps it. The knife chops, and one second later the scene shows
// what that cut did, read from a table with one row per cut.
//
// A scene keeps one KnifeCutting as a member. It holds the scene's knife pictures, so it
// lives and dies with the scene; it schedules nothing itself: the scene counts its cuts and
// schedules its own result callbacks, which look their row up here.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/node.h"
#include "engine/touch.h"

namespace cutting {

constexpr int kNone = -1;

// A design point a picture moves to after a cut, or none (it stays where it is).
struct Spot {
    bool moves = false;
    float x = 0, y = 0;
};
constexpr Spot to(float x, float y) {
    return {true, x, y};
}
constexpr Spot kStays{};

// A slice or piece put on the board: its index in the scene's list of pieces.
struct Placement {
    int piece = kNone;
    float x = 0, y = 0;
};

enum class AfterCut {
    NextCut,   // the knife follows the finger again and must reach the target's new place
    PassOver,  // the scene ends the pass (or the step); the knife stays locked meanwhile
};

// One cut: where the knife chops, and what the board shows a second later. A board with
// two passes lists both of its pictures (the whole onion, then the sliced one) and each row
// names the one it changes; a row may put up to four pieces down at once.
struct CutRow {
    float chopX, chopLowY;
    // The picture on the board that changes (index in the scene's list), and what it becomes.
    int board = kNone;
    const char* becomes = nullptr;
    Placement placed[4] = {};
    Spot guideTo = kStays, markTo = kStays;
    AfterCut then = AfterCut::NextCut;
};

// The rows of cuts 1 to count.
struct CutTable {
    const CutRow* rows;
    int count;
    // The row of cut `cut` (1 is the first), or null past the table.
    const CutRow* row(int cut) const { return cut >= 1 && cut <= count ? &rows[cut - 1] : nullptr; }
};
template <int N>
constexpr CutTable table(const CutRow (&rows)[N]) {
    return {rows, N};
}

class KnifeCutting {
public:
    // `rest` is the knife lying at rest, `knife` the one in hand that is dragged and cuts,
    // `target` the picture it must touch; `guide` and `mark` are what the rows move (either
    // may be null, and one of them is usually the target). The rest place is where `rest`
    // lies now.
    void setUp(kk::Ref<kk::Sprite> rest, kk::Ref<kk::Sprite> knife, kk::Ref<kk::Sprite> target,
               kk::Ref<kk::Sprite> guide, kk::Ref<kk::Sprite> mark, float widthRatio,
               float heightRatio);

    // The resting knife is hidden and the one in hand shown over the board, held.
    void pickUp();
    // While held and not yet on the target, the knife is put at the touch; the move on which
    // its box first meets the target's box puts it on the line, and there it stays.
    // True on that move.
    bool follow(const kk::Touch& touch);
    // The touch is on the knife in hand, which lies on the target, and no cut is showing.
    bool canCut(const kk::Touch& touch) const;
    // A cut starts: no other until this one is shown; the cutting sound; the knife chops
    // twice at the row's place (no chop without a row).
    void startCut(const CutRow* row);
    // What the cut did: the board picture, the pieces placed, the guide and the mark moved.
    // After a NextCut row the knife is free to follow the finger again.
    void showCut(const CutRow& row, std::initializer_list<kk::Sprite*> boards,
                 const std::vector<kk::Ref<kk::Sprite>>& pieces);
    // The end of a pass: the knife in hand springs back to the rest place and is hidden at
    // once, the resting knife shown; the guide and the mark leave the board. The flags stay,
    // so the knife cannot cut until the scene frees it.
    void endPass();
    // Lifted before the target: both knives glide back to rest and the knife is let go.
    void dropToRest();
    // Neither held nor on the line nor cutting: it must be picked up again.
    void freeKnife();

    bool knife_held = false;
    bool knife_on_line = false;
    bool cut_running = false;

    kk::Ref<kk::Sprite> rest, knife, target, guide, mark;

private:
    kk::Vec2 at(float x, float y) const { return {x * m_wr, y * m_hr}; }
    float m_wr = 1, m_hr = 1;
    kk::Vec2 m_restPlace;
};

}  // namespace cutting
