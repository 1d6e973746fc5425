/*
 * Gives the picture cache a width and height for a fixed list of file names, one expectSize call
 * per name. One table spells each name out in full; the other holds a prefix and a count, and its
 * names are built in the loop. No picture is opened or measured here, and nothing but the constant
 * tables is kept between calls.
 */
#include "app/picture_sizes.h"

#include <string>

#include "engine/resources.h"

namespace {

// The name goes to the cache unchanged, so its spelling, capitals and stray marks must stay as
// they are.
struct Expected {
    const char* picture;
    // Width comes first: the hand is 80 wide and 100 tall. Its halves, 40 and 50, are written out
    // again in underTheHand and handMiddleFor, so a new hand size has to be changed there too.
    float width, height;
};

// Hit tests and drag overlaps use these boxes; a wrong one can shadow the next target.
// clang-format off
const Expected kSizes[] = {
    {"CloseNormal.png", 90, 90}, {"home.png", 90, 90}, {"next.png", 100, 100},
    {"hand.png", 80, 100}, {"line.png", 460, 64},
    {"1.png", 200, 170}, {"2.png", 200, 170}, {"3.png", 200, 170}, {"4.png", 200, 170},
    {"5.png", 200, 170}, {"pizzalock.png", 200, 170}, {"burgerlock.png", 200, 170},
    {"tikkilock.png", 200, 170}, {"cakelock.png", 200, 170},
    // Tool icons and shelf pieces: their bottom edge must stay at y 652.
    {"mixing.png", 150, 110}, {"decoration.png", 150, 110}, {"phase3_bowl.png", 150, 110},
    {"phase3_oven.png", 150, 110}, {"phase3_cake.png", 150, 110},
    {"Phase5_panal_onion_cutting.png", 150, 110}, {"Phase5_panal_cutter.png", 150, 110},
    {"Phase5_panal_right_laddu-.png", 150, 110}, {"Phase5_panal_gas.png", 150, 110},
    {"Phase2_onion.png", 150, 110}, {"Phse2_tomato.png", 150, 110},
    {"phse2_bowl_cabij.png", 150, 110}, {"cheese.png", 150, 110}, {"softy.png", 300, 220},
    {"onion.png", 110, 100}, {"bowl_tomato.png", 110, 100}, {"kiwi.png", 110, 100},
    {"bowl_olive.png", 110, 100}, {"corianderindian.png", 110, 100},
    {"panel44.png", 620, 400}, {"phase3_round_cake.png", 200, 110},
    {"phase3_heart.png", 200, 110},
    {"phase4_flour_packet_1.png", 120, 160}, {"phase4_suger_packet_1.png", 100, 140},
    {"phase4_milk_close_btl.png", 80, 170}, {"btl_2.png", 60, 130}, {"egg_1.png", 60, 80},
    {"phase3_egg.png", 60, 80}, {"suger_packet_1.png", 100, 144}, {"close_btl.png", 76, 161},
    {"coco_1.png", 60, 97}, {"flour2_packet_1.png", 140, 132},
    {"full_burger.png", 150, 110}, {"phase2_top_burger.png", 210, 90},
    {"top_burger.png", 210, 90}, {"plate.png", 220, 150}, {"Phase2_tiki.png", 120, 60},
    {"Phase5_Tool-2_salmon_1.png", 100, 80}, {"phase5_handle.png", 60, 200},
    {"Phase5_Tool-1_panel1-_0001_pasta_Knif-copy.png", 88, 170},
    {"Phase5_Tool-1_line.png", 14, 160}, {"burger_khife.png", 174, 74},
    {"Phase5_Tool-1_knife.png", 170, 70}, {"close_door.png", 420, 330},
    {"open_door.png", 420, 330},
    {"menu.png", 70, 70}, {"sound.png", 70, 70}, {"mute.png", 70, 70}, {"refresh.png", 70, 70},
    {"setting.png", 76, 76}, {"play.png", 220, 110}, {"mainmore.png", 200, 90},
};
// clang-format on

// Pictures numbered from 1, all of one size.
struct Numbered {
    const char* prefix;
    // The last number, itself included; numbering has no gaps and no leading zeros.
    int count;
    float width, height;
};
// clang-format off
const Numbered kNumbered[] = {
    {"Phase4_softy_choice_", 6, 200, 180},
    {"phase4_decoration_choice_", 6, 200, 180},
    {"phase3_round_choice_", 8, 300, 130},
    {"phase3_heart_choice_", 8, 300, 130},
};
// clang-format on

}  // namespace

void expectPictureSizes() {
    auto& cache = kk::PictureCache::instance();
    for (const Expected& e : kSizes) cache.expectSize(e.picture, {e.width, e.height});
    // The prefix "phase3_heart_choice_" with count 8 gives phase3_heart_choice_1.png to
    // phase3_heart_choice_8.png, each 300 by 130.
    for (const Numbered& n : kNumbered)
        for (int i = 1; i <= n.count; ++i)
            cache.expectSize(n.prefix + std::to_string(i) + ".png", {n.width, n.height});
}
