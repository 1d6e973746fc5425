/*
 * Takes a knife through pick-up, drag, cut and return, guarded by three flags. The owner calls
 * setUp first, then pickUp, follow on each move, and canCut before startCut. startCut locks the
 * knife until showCut handles a NextCut row or freeKnife is called. Boards and pieces belong to
 * the caller and are passed in for each result.
 */
#include "dishes/common/knife_cutting.h"

#include <utility>

#include "app/scene_helpers.h"
#include "app/scene_layer.h"
#include "engine/action.h"
#include "engine/log.h"

namespace cutting {

namespace {
const kk::Vec2& kOffBoard = kOffScreen;
constexpr float kChopHighY = 270;
}  // namespace

void KnifeCutting::setUp(kk::Ref<kk::Sprite> restKnife, kk::Ref<kk::Sprite> knifeInHand,
                         kk::Ref<kk::Sprite> targetPicture, kk::Ref<kk::Sprite> guideLine,
                         kk::Ref<kk::Sprite> cuttingMark, float widthRatio, float heightRatio) {
    rest = std::move(restKnife);
    knife = std::move(knifeInHand);
    target = std::move(targetPicture);
    guide = std::move(guideLine);
    mark = std::move(cuttingMark);
    m_wr = widthRatio;
    m_hr = heightRatio;
    // Read once, so the resting knife must already lie in its place; endPass and dropToRest both
    // return to this point.
    m_restPlace = rest->position();
}

void KnifeCutting::pickUp() {
    rest->setOpacity(0);
    knife->setOpacity(255);
    knife->setLocalZOrder(100);
    knife_held = true;
}

bool KnifeCutting::follow(const kk::Touch& touch) {
    if (!knife_held || knife_on_line)
        return false;
    knife->setPosition(touch.location);
    if (!knife->boundingBox().intersectsRect(target->boundingBox()))
        return false;
    kk::log("++++++++++++++");
    knife_on_line = true;
    return true;
}

bool KnifeCutting::canCut(const kk::Touch& touch) const {
    return knife->boundingBox().containsPoint(touch.location) && knife_on_line && !cut_running;
}

void KnifeCutting::startCut(const CutRow* row) {
    cut_running = true;
    playEffect("Onion and tomato cut.mp3");
    if (!row)
        return;
    // One round takes 0.1 + 0.2 seconds, so both end after 0.6, before a result shown one second
    // after the tap.
    knife->runAction(kk::repeat(kk::sequence(kk::moveTo(0.1f, at(row->chopX, kChopHighY)),
                                             kk::moveTo(0.2f, at(row->chopX, row->chopLowY))),
                                2));
}

void KnifeCutting::showCut(const CutRow& row, std::initializer_list<kk::Sprite*> boards,
                           const std::vector<kk::Ref<kk::Sprite>>& pieces) {
    // The default index of -1 fails this range test, so a row that changes no board needs no
    // special case; unused placements below are skipped the same way.
    if (row.board >= 0 && row.board < static_cast<int>(boards.size()) && row.becomes) {
        if (kk::Sprite* board = boards.begin()[row.board])
            board->setPicture(row.becomes);
    }
    for (const Placement& p : row.placed) {
        if (p.piece >= 0 && p.piece < static_cast<int>(pieces.size()) && pieces[p.piece])
            pieces[p.piece]->setPosition(at(p.x, p.y));
    }
    if (guide && row.guideTo.moves)
        guide->setPosition(at(row.guideTo.x, row.guideTo.y));
    if (mark && row.markTo.moves)
        mark->setPosition(at(row.markTo.x, row.markTo.y));
    // Both flags must go: knife_on_line would make follow ignore the finger, and cut_running would
    // make canCut refuse the next tap.
    if (row.then == AfterCut::NextCut) {
        knife_on_line = false;
        cut_running = false;
    }
}

void KnifeCutting::endPass() {
    knife->runAction(kk::easeBackOut(kk::moveTo(0.5f, m_restPlace)));
    knife->setOpacity(0);
    rest->setOpacity(255);
    if (guide)
        guide->setPosition(kOffBoard);
    if (mark)
        mark->setPosition(kOffBoard);
}

// Clears only knife_held. If the knife had already met its target, knife_on_line would stay set
// and follow would refuse the next drag.
void KnifeCutting::dropToRest() {
    knife_held = false;
    knife->setOpacity(0);
    rest->setOpacity(255);
    knife->runAction(kk::easeSineIn(kk::moveTo(0.3f, m_restPlace)));
    rest->runAction(kk::easeSineIn(kk::moveTo(0.3f, m_restPlace)));
}

void KnifeCutting::freeKnife() {
    knife_held = false;
    knife_on_line = false;
    cut_running = false;
}

}  // namespace cutting
