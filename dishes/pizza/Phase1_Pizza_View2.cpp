/*
 * Builds the finished pizza from fixed point tables, back to front: kitchen, board, base,
 * toppings, salts, then title, next button and panel. The pictures pass no z-order, so the order
 * of the calls in init() decides which covers which.
 */
#include "dishes/pizza/Phase1_Pizza_View2.h"

#include "engine/log.h"

namespace {

// The toppings of the finished pizza, whatever the child placed.
constexpr DesignPoint kOnions[4] = {{426, 250}, {666, 263}, {545, 391}, {562, 139}};
constexpr DesignPoint kTomatoes[4] = {{451, 192}, {507, 234}, {556, 276}, {634, 308}};
constexpr DesignPoint kKiwis[4] = {{496, 146}, {615, 172}, {596, 372}, {496, 340}};
constexpr DesignPoint kOlives[4] = {{447, 316}, {648, 208}, {546, 198}, {549, 322}};
constexpr DesignPoint kCoriander[6] = {{618, 344}, {483, 279}, {588, 213},
                                       {655, 216}, {491, 383}, {593, 285}};
constexpr DesignPoint kKetchup[2] = {{524, 305}, {608, 250}};
constexpr DesignPoint kSalts = {545, 324};

}  // namespace

bool Phase1_Pizza_View2::init() {
    if (!beginConclusion("pizza"))
        return false;

    addPicture("kitchen_zoom_view.png", 512, 384);
    addPicture("wood_pizza_base.png", 527, 246);
    addPicture("Pizza_base_5.png", 541, 260);
    // One of each of the first four kinds per pass, then the coriander, then the ketchup.
    for (int k = 0; k < 4; ++k) {
        // Interleaving the kinds layers them by pass: pass 0 ends with the olive at (447, 316),
        // and the onion of pass 1 at (666, 263) already ranks above it.
        onion_pieces[k] = addPicture("Veg_onion.png", kOnions[k].x, kOnions[k].y);
        tomato_pieces[k] = addPicture("Veg_tomato.png", kTomatoes[k].x, kTomatoes[k].y);
        kiwi_pieces[k] = addPicture("Veg_kiwi.png", kKiwis[k].x, kKiwis[k].y);
        olive_pieces[k] = addPicture("Veg_olive.png", kOlives[k].x, kOlives[k].y);
    }
    for (int k = 0; k < 6; ++k)
        coriander_pieces[k] =
            addPicture("Veg_corianderindian.png", kCoriander[k].x, kCoriander[k].y);
    for (int k = 0; k < 2; ++k)
        ketchup_pieces[k] = addPicture("katch_up.png", kKetchup[k].x, kKetchup[k].y);
    // Both salts share one point, so the white one, added second, lies over the black.
    black_salt = addPicture("phase1_black_salt.png", kSalts.x, kSalts.y);
    white_salt = addPicture("phase1_white_salt.png", kSalts.x, kSalts.y);
    addTitle("Phase1_pizza_conclusion.png", 519, 530);
    addNextButton();
    addOpenPanel();
    return true;
}

void Phase1_Pizza_View2::onNext() {
    // Only a log line; this hook changes no scene itself.
    kk::log("locksceneeeeeeee");
}
