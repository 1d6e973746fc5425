#include "menus/Level_Screen.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/log.h"

bool Level_Screen::init() {
    if (!initScreen())
        return false;

    addPicture("character.png", 780, 553);
    addPicture("kitchen_plateform.png", 512, 384);
    addPicture("panel.png", 303, 408);
    // Each dish's card (and its lock until it opens) at its place in the play order (the
    // table holds the places 1 to the number of dishes, each once).
    dish.assign(dishRows().size() + 1, nullptr);
    lock.assign(dish.size(), nullptr);
    for (const DishRow& d : dishRows()) {
        if (d.order < 1 || d.order > dishes())
            continue;
        dish[d.order] = addPicture(d.card, d.cardX, d.cardY);
        if (d.lock)
            lock[d.order] = addPicture(d.lock, d.cardX, d.cardY);
    }
    home_button = addPicture("home.png", 961, 633);
    // Pulsing from the start but hidden until a child waits: showing it then costs nothing.
    hand = addHand(0, 0);
    hand->runAction(handPulse());
    hand->setVisible(false);

    // Dish k of the play order opens at lockscene k - 1; the one opened last pulses.
    auto pulse = [] {
        return kk::repeatForever(kk::sequence(kk::scaleTo(0.4f, 1.0f), kk::scaleTo(0.8f, 0.8f)));
    };
    if (lockscene >= 1 && lockscene <= dishes()) {
        for (int k = 2; k <= dishes(); ++k)
            if (lock[k] && lockscene >= k - 1)
                lock[k]->setOpacity(0);
        if (lockscene == 2)
            kk::log("gggggg");
        if (lockscene < dishes() && dish[lockscene + 1])
            dish[lockscene + 1]->runAction(pulse());
    }
    return true;
}

// A child who cannot read and waits is shown the dish to play next: the one opened last,
// or the first once every dish is open.
bool Level_Screen::showStepHint() {
    if (dishes() < 1)
        return false;
    int k = (lockscene >= 0 && lockscene < dishes()) ? lockscene + 1 : 1;
    if (!dish[k] || (lock[k] && lock[k]->opacity() != 0))
        k = 1;
    if (!dish[k])
        return false;
    hand->setPosition(handMiddleFor(*hand, dish[k]->position(), 0));
    hand->setVisible(true);
    return true;
}

void Level_Screen::startDish(const DishRow& d) {
    tap_sound();
    dish[d.order]->runAction(pressSequence(widthRatio, heightRatio));
    // Before the dish's first scene is built: it reads them.
    Phase_Selection = d.number;
    if (d.reset)
        d.reset();
    fadeToScene(makeScreen(d.firstScene));
}

bool Level_Screen::onTouchBegan(const kk::Touch& touch) {
    for (const DishRow& d : dishRows()) {
        const int k = d.order;
        if (k < 1 || k > dishes() || !hit(dish[k], touch))
            continue;
        if (lock[k] && lock[k]->opacity() != 0)
            continue;  // still locked: the next test may pass
        if (d.number == 2)
            kk::log("burger");
        startDish(d);
        return true;
    }
    if (hit(home_button, touch)) {
        tap_sound();
        fadeToScene(makeScreen("Home_Screen"));
    }
    return true;
}
