/*
 * Builds a kitchen screen from a HubRow and then answers touches and hints from that same row. The
 * value behind `row.step` links it all: it decides where the hand points, which tool opens its
 * screen and whether the finished dish and next button show. It is read afresh on each touch and
 * hint, but the pictures are laid out just once, in buildHub, which must succeed first because the
 * other methods dereference m_row.
 */
#include "dishes/common/kitchen_hub.h"

#include <string>

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "menus/Setting_Panel.h"

namespace {
// The finished dish pulses for as long as anyone looks.
constexpr long long kForever = 1000000000;
}  // namespace

bool KitchenHub::buildHub(const HubRow& row) {
    if (!initScreen())
        return false;
    // Only the address is kept, so the row must outlive this screen.
    m_row = &row;
    if (row.dish)
        Phase_Selection = row.dish;

    addPicture("kitchen_main_bg.png", 512, 384);
    addPicture(row.panel, 504, 707);
    for (int t = 0; t < row.toolCount; ++t) {
        const HubTool& tool = row.tools[t];
        const HubPicture& p = tool.picture;
        // Indexed by step, not by place in the row, which is how onTouchBegan finds the icon
        // again.
        tools[tool.step] = addPicture(p.file, p.x, p.y, p.factor);
    }
    // Row order matters: a `once` entry zeroes its flag, so a later entry waiting for a non-zero
    // value of that flag is skipped.
    for (int c = 0; c < row.counterCount; ++c) addCounter(row.counter[c]);

    const int step = *row.step;
    auto placeHand = [&] {
        panel_hand = addHand(0, 0);
        // A doneStep of 0 means the row has no finished state, so step 0 must not match it.
        if (step == row.doneStep && step != 0)
            panel_hand->setPosition(at(row.doneOff[0], row.doneOff[1]));
        for (int t = 0; t < row.toolCount; ++t)
            if (row.tools[t].step == step)
                panel_hand->setPosition(at(row.tools[t].handX, row.tools[t].handY));
        panel_hand->runAction(handPulse());
    };
    if (!row.handOverPanel)
        placeHand();
    if (row.doneStep) {
        next_button = addNextButton();
        if (step == row.doneStep) {
            next_button->setOpacity(255);
            const HubPicture& f = row.finished;
            addPicture(f.file, f.x, f.y, f.factor)
                ->runAction(pressPulse(widthRatio, heightRatio, kForever));
        }
    }
    panel = Setting_Panel::addGathered(*this);
    if (row.handOverPanel)
        placeHand();
    return true;
}

void KitchenHub::addCounter(const CounterShow& show) {
    if (*show.flag != show.when)
        return;
    for (int k = 0; k < show.count; ++k) {
        const HubPicture& p = show.pictures[k];
        std::string file = p.file;
        // With a tag, the row's file is only a stem: "x" with tag 3 loads "x3.png".
        if (show.tag)
            file += std::to_string(*show.tag) + ".png";
        addPicture(file, p.x, p.y, p.factor);
    }
    // Each result shows once: this build takes it off the counter for the next one.
    if (show.once)
        *show.flag = 0;
}

// A hub without a parent, or under one that is no StepProgress, gives a null cast and counts as
// having nothing to keep.
bool KitchenHub::stepKept() const {
    const auto* step = dynamic_cast<const StepProgress*>(parent());
    return step && step->stepHasProgress();
}

bool KitchenHub::onTouchBegan(const kk::Touch& touch) {
    const HubRow& row = *m_row;
    // A count of 0 skips every tool while the step has progress, yet the next button below still
    // answers.
    const int toolCount = stepKept() ? 0 : row.toolCount;
    for (int t = 0; t < toolCount; ++t) {
        const HubTool& tool = row.tools[t];
        const auto& icon = tools[tool.step];
        const bool touched = row.fingerMargin ? reach(icon, touch) : hit(icon, touch);
        // A null `needs` sets no condition; otherwise the flag must be exactly 1.
        if (!touched || *row.step != tool.step || (tool.needs && *tool.needs != 1))
            continue;
        tap_sound();
        if (tool.hand == ToolHand::OffDesign)
            panel_hand->setPosition(at(tool.offX, tool.offY));
        else if (tool.hand == ToolHand::OffScreen)
            panel_hand->setPosition({tool.offX, tool.offY});
        if (tool.presses)
            icon->runAction(pressSequence(widthRatio, heightRatio));
        changeScene(makeScreen(tool.opens));
        break;
    }
    // The button stays null when doneStep is 0, so the pointer is tested first.
    if (next_button && reach(next_button, touch) && isShown(next_button)) {
        tap_sound();
        fadeToScene(makeScreen("Level_Screen"));
    }
    return true;
}

bool KitchenHub::showStepHint() {
    const HubRow& row = *m_row;
    const int step = *row.step;
    if (!row.guides)
        return false;
    if (step == row.doneStep && step != 0) {
        panel_hand->setRotation(0);
        panel_hand->setPosition(at(kHandAtNextHigh));
        return true;
    }
    for (int t = 0; t < row.toolCount; ++t) {
        if (row.tools[t].step == step) {
            panel_hand->setPosition(at(row.tools[t].handX, row.tools[t].handY));
            return true;
        }
    }
    return false;
}
