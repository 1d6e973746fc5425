// The kitchen hub that the softy, the tikki and the cake share: the kitchen background, a
// panel of tools, a hand pulsing where the tool of the current step waits, what the last
// steps left on the counter and, for a dish finished in its hub, the finished dish with a
// next button. Only the tool of the current step answers; it opens that step's scene.
//
// A hub is one row of this table; the code below is the gesture. A hub scene is a
// `Screen<T, KitchenHub>` whose `init` calls `buildHub` with its row.
#pragma once

#include "app/scene_layer.h"
#include "engine/node.h"

class Setting_Panel;

struct HubPicture {
    const char* file;
    float x, y;
    float factor;
};

// Where the hand goes when its tool answers: it stays, or leaves to `off` in design
// points (scaled with the screen) or in screen points.
enum class ToolHand { Stays, OffDesign, OffScreen };

struct HubTool {
    HubPicture picture;
    int step;            // the step (1 to 4) at which it answers
    float handX, handY;  // where the hand waits at that step
    const char* opens;
    const int* needs;  // non-null: it also waits for this to be 1
    ToolHand hand;
    float offX, offY;
    bool presses;  // its press runs as the scene changes
};

// Something the steps left on the counter: shown while `*flag == when`; `once` takes it
// off for the next build. With `tag`, the first file is a prefix that the tag and ".png"
// complete.
struct CounterShow {
    int* flag;
    int when;
    bool once;
    const int* tag;
    HubPicture pictures[4];
    int count;
};

struct HubRow {
    int dish;  // Phase_Selection while the hub shows (0: left as it is)
    const char* panel;
    const int* step;  // the game-wide step of the dish
    HubTool tools[4];
    int toolCount;  // in the order they are laid out
    CounterShow counter[2];
    int counterCount;
    bool fingerMargin;   // a touch counts beside a tool too
    bool handOverPanel;  // the hand is added last, over the settings panel
    bool guides;         // the hand comes back over the tool of the step
    // The step at which the dish is finished in its hub (0: none): the hand waits off the
    // screen at `doneOff` (design points), the finished dish pulses and a next button
    // leads to the dish selection.
    int doneStep;
    float doneOff[2];
    HubPicture finished;
};

// A step scene that embeds its kitchen: once the child has done something there that
// building the step again would throw away, the step's own tool on the shelf no longer
// builds it again (before that, it does: nothing is lost).
class StepProgress {
public:
    virtual bool stepHasProgress() const = 0;

protected:
    ~StepProgress() = default;
};

class KitchenHub : public SceneLayer {
public:
    // The pointing hand; step scenes move, turn and park the one of their embedded hub.
    kk::Ref<kk::Sprite> panel_hand;
    // By step, 1 to 4 (slot 0 unused).
    kk::Ref<kk::Sprite> tools[5];
    kk::Ref<kk::Sprite> next_button;  // null unless the dish is finished in its hub
    kk::Ref<Setting_Panel> panel;

protected:
    // Lays the hub out from `row`, which outlives it (a constant table).
    bool buildHub(const HubRow& row);
    bool onTouchBegan(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void addCounter(const CounterShow& show);
    // Embedded in a step scene that has progress.
    bool stepKept() const;
    const HubRow* m_row = nullptr;
};
