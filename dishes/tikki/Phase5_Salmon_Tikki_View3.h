// The tikki mixing: a plate of chopped onion is dragged to the bowl with the salmon; the
// twenty onion pieces slide off it one after another over five seconds, the plate goes
// and a next button leads on to the shaping. The plate is dropped when an invisible probe,
// 200 screen points left of the finger, meets the drop target over the bowl; the hand's
// demonstration ends where a finger does land it.
#pragma once

#include "app/scene_layer.h"
#include "dishes/tikki/Phase5_Salmon_Tikki_View.h"
#include "engine/node.h"

class Phase5_Salmon_Tikki_View3 : public Screen<Phase5_Salmon_Tikki_View3>, public StepProgress {
public:
    bool init() override;
    bool stepHasProgress() const override { return plate_emptied; }

    // Slides the onion pieces off the plate; called when the plate reaches the bowl.
    void phase5_Onion_action();
    // Five seconds later: the plate goes, the next button shows.
    void phse5_Onion_Action1(float);

    // The plate keeps following every later drag once picked up, wherever it starts: its
    // right edge's middle at the finger.
    bool plate_held = false;
    bool plate_emptied = false;

    static constexpr int kKinds = 4, kEntries = 5;
    // Pieces of kind k (0 to 3), entries 1 to 5 (slot 0 unused), in the plate's own space.
    kk::Vec2 onion_piece_points[kKinds][kEntries + 1];
    kk::Ref<kk::Sprite> onion_pieces[kKinds][kEntries + 1];

    kk::Ref<Phase5_Salmon_Tikki_View> hub;
    kk::Ref<kk::Sprite> next_button, plate, probe, drop_target, hand;
    kk::Ref<kk::Sprite> bowl_back, bowl_mixture, bowl_rim;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    // The probe on the drop target, or the finger or the plate's middle over the bowl.
    bool overTheBowl(const kk::Touch& touch) const;
};
