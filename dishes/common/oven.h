// The oven close-up that the pizza and the cake bake in. The child taps the door (it
// opens, the dish goes in, the door shuts by itself), taps the switch (the bar shows and
// slides down while the oven runs), switches the oven off once it is hot, taps the door
// open and then the next button. A pointing hand of the scene's own shows each step.
//
// An oven scene is `class X : public Screen<X, OvenScene>`. It lays itself out from the
// pieces below, adding what goes into its oven between them, and keeps its own one-shot
// callbacks (what goes in, the oven's start, the baking stages), which it hands to the
// hooks. Everything shared lives here: the door, the switch, the bar, the hand's steps,
// the next button's gate and `close_oven`.
//
// Repeated on taps while the oven heats leave a status action pending. Run after the
// switch-off, it starts the oven's sound and the bar again, and its baking stages come
// too; but a stage due after the switch-off leaves the hand where it is (on the door or
// next): the switch it would point at no longer answers.
//
// The hand always points at what answers next, worked out from what the oven shows: the
// door (drawn, it answers all over, not only at its handle), the switch, the door again
// once the switch is off, then next; while the door moves or the oven bakes there is
// nothing to point at.
#pragma once

#include "app/scene_layer.h"

class Setting_Panel;

class OvenScene : public SceneLayer {
public:
    // Neither goes back to false within the scene.
    bool door_opened = false;
    bool oven_switched_off = false;
    // The switch was tapped on; the dish went in and the door shut on it (close_oven ran).
    bool switched_on = false;
    bool dish_in = false;

    // `oven` is "cold_oven.png" until a baking stage makes it hot.
    kk::Ref<kk::Sprite> oven, close_door, open_door;
    // The door's hit area (never shown): it lies over the handle, not the door's centre.
    kk::Ref<kk::Sprite> door_probe;
    kk::Ref<kk::Sprite> off_btn, on_btn;
    // Invisible hit areas of the on tap and of the off tap.
    kk::Ref<kk::Sprite> on_area, off_area;
    kk::Ref<kk::Sprite> status_bar, next_button, hand;
    kk::Ref<Setting_Panel> panel;

    // One second after the dish went in: the door shuts with its sound, the switch shows
    // in the off position and the hand points at it.
    void close_oven(float);

protected:
    // The layout, in the order the ovens add their pictures; a dish adds its own between.
    // The kitchen close-up and the cold oven.
    void addOvenBackdrop();
    // The closed door, the open door (at x 2.83: centred on the screen's left edge) and
    // the door probe.
    void addDoor();
    // The switch in both positions, the on and off areas, the bar, the next button and
    // the hand, pulsing over the door.
    void addSwitchAndHand();

    // Door and next (first match), then the switch on, then the switch off.
    bool onTouchBegan(const kk::Touch& touch) override;
    // The pulse on what answers next, from where the oven is now.
    bool showStepHint() override;

    // What each oven does its own way.
    // The dish is done (only its last baking stage sets it): the switch now turns off.
    virtual bool ovenBaked() const = 0;
    // The next button was tapped (after the click).
    virtual void nextTapped() = 0;
    // The door has just opened for the first time: schedule what goes in.
    virtual void doorOpened() = 0;
    // The switch was tapped on: schedule the status action.
    virtual void switchedOn() = 0;
    // Whether close_oven's pulse shows the hand at the start of every round.
    virtual bool closingPulseShowsHand() const { return false; }

    // For the callback of what goes in: close_oven one second later.
    void closeDoorSoon();
    // The start of a status action: the oven's sound and the bar sliding down for 5 s.
    void startOven();
    // The last baking stage's hand: over the switch, which now turns the oven off; once
    // the switch is off, the hand stays on what comes next.
    void pointAtBakedSwitch();
    // The pulse at that step, also when the hint is shown again.
    virtual void pulseAtBakedSwitch();

    // Off the screen with its actions stopped.
    void parkTheHand();
    // What the child is to touch next; Wait while the door moves or the oven bakes.
    enum class Step { Door, SwitchOn, Wait, SwitchOff, DoorOut, Next };
    Step step() const;
    // The pulse on that step's control (the hand parked when there is none); false when
    // there is nothing to point at.
    bool pointAtStep(bool showEachRound);
    // The drawn closed door answers over its picture, and the spot at its handle too.
    bool touchesDoor(const kk::Touch& touch) const;
    // The hand at a design point and rotation, pulsing with absolute scales.
    void pulseHand(float x, float y, float rotation, bool showEachRound);
};
