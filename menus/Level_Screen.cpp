#include "menus/Level_Screen.h"

#include "app/game_state.h"
#include "app/scene_helpers.h"
#include "app/screen_registry.h"
#include "engine/log.h"

namespace {

enum Dish { kSofty = 1, kPizza = 2, kBurger = 3, kTikki = 4, kCake = 5 };

void startSofty() { game::resetSofty(); }
void startPizza() { Phase_Selection = 1; }
void startBurger() { Phase_Selection = 2; }
void startCake() {
    Phase_Selection = 3;
    game::resetCake();
}
void startTikki() {
    game::resetTikki();
    Phase_Selection = 5;
}

}  // namespace

bool Level_Screen::init() {
    if (!Layer::init()) return false;
    initCommon();

    addPicture("character.png", 780, 553);
    addPicture("kitchen_plateform.png", 512, 384);
    addPicture("panel.png", 303, 408);
    dish[kPizza] = addPicture("2.png", 426, 595);
    lock[kPizza] = addPicture("pizzalock.png", 426, 595);
    dish[kBurger] = addPicture("3.png", 181, 378);
    lock[kBurger] = addPicture("burgerlock.png", 181, 378);
    dish[kCake] = addPicture("5.png", 311, 198);
    lock[kCake] = addPicture("cakelock.png", 311, 198);
    dish[kSofty] = addPicture("1.png", 149, 595);
    dish[kTikki] = addPicture("4.png", 451, 394);
    lock[kTikki] = addPicture("tikkilock.png", 451, 394);
    home_button = addPicture("home.png", 961, 633);

    // Dish k of the play order opens at lockscene k - 1; the one opened last pulses.
    auto pulse = [] {
        return kk::repeatForever(kk::sequence(kk::scaleTo(0.4f, 1.0f), kk::scaleTo(0.8f, 0.8f)));
    };
    if (lockscene >= 1 && lockscene <= 5) {
        for (int k = kPizza; k <= kCake; ++k)
            if (lockscene >= k - 1) lock[k]->setOpacity(0);
        if (lockscene == 2) kk::log("gggggg");
        if (lockscene <= 4) dish[lockscene + 1]->runAction(pulse());
    }
    return true;
}

void Level_Screen::startDish(const kk::Ref<kk::Sprite>& picture, void (*reset)(),
                             const char* firstScene) {
    tap_sound();
    picture->runAction(pressSequence(widthRatio, heightRatio));
    reset();  // before the dish's first scene is built: it reads them
    // Until a dish's scenes are in the game, everything but the scene change happens.
    if (auto scene = makeScreen(firstScene)) fadeToScene(scene);
}

bool Level_Screen::onTouchBegan(const kk::Touch& touch) {
    auto open = [this](int k) { return lock[k]->opacity() == 0; };
    if (hit(dish[kSofty], touch)) {
        startDish(dish[kSofty], startSofty, "Phase_4_Softy_Cup_View");
    } else if (hit(dish[kPizza], touch) && open(kPizza)) {
        startDish(dish[kPizza], startPizza, "Phase1_Pizza_View");
    } else if (hit(dish[kBurger], touch) && open(kBurger)) {
        kk::log("burger");
        startDish(dish[kBurger], startBurger, "Phase2_Burger_View");
    } else if (hit(dish[kCake], touch) && open(kCake)) {
        startDish(dish[kCake], startCake, "Phase3_Cacke_View");
    } else if (hit(dish[kTikki], touch) && open(kTikki)) {
        startDish(dish[kTikki], startTikki, "Phase5_Salmon_Tikki_View");
    } else if (hit(home_button, touch)) {
        tap_sound();
        fadeToScene(makeScreen("Home_Screen"));
    }
    return true;
}
