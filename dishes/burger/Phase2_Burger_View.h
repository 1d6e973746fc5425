// The burger's chopping board: an onion, then a tomato, dragged from their bowls onto the
// board and cut five times each with the knife (drag it to the guide line, then tap it).
// When both are cut, the next button leads to the assembly and the settings panel opens.
//
// The scene reaches its own panel, hand and pictures through its members only: st1 is
// written for anyone outside and never read here, so a board built later (or built and
// thrown away on the same touch) never has its panel opened or gathered from this one.
#pragma once

#include <initializer_list>
#include <vector>

#include "app/scene_layer.h"
#include "dishes/common/knife_cutting.h"

class Setting_Panel;

class Phase2_Burger_View : public Screen<Phase2_Burger_View> {
public:
    bool init() override;

    // One second after each cut: what the cut did to the onion or the tomato.
    void onion_action(float);
    void tomato_action(float);
    // After the fifth cut: the vegetable leaves the board and the knife goes home.
    void onion_action1();
    void tomato_action1();
    // One second later: the slices are cleared and the next thing is pointed at.
    void onion_action2(float);
    void tomato_action2(float);

    // Taken and finished never go back to false within the scene.
    bool onion_carried = false, onion_taken = false, onion_cutting = false;
    bool onion_finished = false;
    bool tomato_carried = false, tomato_taken = false, tomato_cutting = false;
    int onion_cut_count = 0, tomato_cut_count = 0;
    // The knife's flags (knife_held, knife_on_line, cut_running) and its pictures.
    cutting::KnifeCutting knife;

    kk::Ref<Setting_Panel> panel;
    kk::Ref<kk::Sprite> next_button, hand;
    kk::Ref<kk::Sprite> onion_bowl_back, onion_1, onion_2, onion_bowl_front;
    kk::Ref<kk::Sprite> tomato_bowl_back, tomato_1, tomato_2, tomato_bowl_front;
    kk::Ref<kk::Sprite> board, knife_at_rest, knife_in_hand, board_probe;
    kk::Ref<kk::Sprite> onion_on_board, tomato_on_board, guide_line;
    std::vector<kk::Ref<kk::Sprite>> onion_slices, tomato_slices;
    // The latest onion or tomato taken from its bowl; earlier ones stay where they were lost.
    kk::Ref<kk::Sprite> carried_onion, carried_tomato;

    // A hint of the hand (defined with the scene).
    struct Sweep;

protected:
    bool onTouchBegan(const kk::Touch& touch) override;
    void onTouchMoved(const kk::Touch& touch) override;
    void onTouchEnded(const kk::Touch& touch) override;
    bool showStepHint() override;

private:
    void landOnion();
    void landTomato();
    void landOnBoard(const kk::Ref<kk::Sprite>& carried, const kk::Ref<kk::Sprite>& onBoard,
                     float guideX, float homeX, float homeY);
    void nudgeBowl(std::initializer_list<kk::Sprite*> parts);
    // A tap on the knife in hand, or on the guide line it lies on.
    bool onKnife(const kk::Touch& touch) const;
    bool overBoard(const kk::Ref<kk::Sprite>& carried) const;
    // Over the drawn onion or tomato bowl: a bowl's margin does not reach over the other.
    bool onOnionBowl(const kk::Touch& touch) const;
    bool onTomatoBowl(const kk::Touch& touch) const;
    // The knife in hand lies across the guide line, or within a finger of it.
    bool knifeByLine() const;
    void cut();
    void sweep(const Sweep& hint);
    // The hand pulses under what is to be tapped, its fingertip on `target`.
    void pulseAt(kk::Vec2 target);

    // The knife followed the finger during the touch now down.
    bool m_knifeFollowed = false;
};

// The board's panel last built, for anyone outside; it never keeps one alive.
extern kk::WeakRef<Setting_Panel> st1;
