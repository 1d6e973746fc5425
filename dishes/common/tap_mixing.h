// The mixing that the softy and the cake share: every tap on the batter counts, and a
// stirring drag over it counts as the taps it stands for (stirring.h). At given counts
// the batter looks more mixed; at the last a next button shows and the hand points at it.
// A dish's mixing is a `Screen<T, TapMixing>` that lays out its bowl and batter and gives
// its row; the scene handles its own next button.
#pragma once

#include "app/scene_layer.h"
#include "dishes/common/stirring.h"
#include "engine/node.h"

struct MixingRow {
    int looksAt[3];      // the tap that shows each look
    int doneAt;          // the tap that shows the next button
    bool doneAgain;      // every later tap brings the hand back to the button too
    bool pulseWhenDone;  // the hand gets a pulse that shows it, at the button
    bool turnsBatter;    // towards each tap
    float handAway[2];   // screen points: while the child mixes
    float handOver[2];   // design points: over the batter, pointing down
    // Also a tap in the bowl inside this rim (design points: centre, half width and half
    // height), where the hand's fingertip rests; zero: only the batter.
    float rim[4];
};

class TapMixing : public SceneLayer {
public:
    int mix_count = 0;
    kk::Ref<kk::Sprite> next_button, batter;

protected:
    // Call in `init` once the ratios are known, after the layout; `row` outlives the scene.
    void startMixing(const MixingRow& row, kk::Ref<kk::Sprite> hand,
                     const kk::Ref<kk::Sprite> (&looks)[3]);
    bool nextTapped(const kk::Touch& touch) const {
        return reach(next_button, touch) && isShown(next_button);
    }
    // A touch down on the batter mixes once and starts a stir.
    void mixTouchBegan(const kk::Touch& touch);
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    void onTouchCancelled(const kk::Touch& touch) override;
    // Over the batter until it is mixed, then at the next button.
    bool showStepHint() override;

private:
    bool inBatter(const kk::Touch& touch) const;
    // In the bowl under the rim, within a finger's margin (screen points).
    bool underTheRim(kk::Vec2 p) const;
    // One tap's worth of mixing, towards `toward` (screen points).
    void mixOnce(kk::Vec2 toward);

    const MixingRow* m_row = nullptr;
    kk::Ref<kk::Sprite> m_hand, m_looks[3];
    Stirring m_stir{1, 1};
};
