#include "menus/Setting_Panel.h"

#include "app/dish_table.h"
#include "app/game_state.h"
#include "app/screen_registry.h"

namespace {
constexpr float kMenuX = 81, kGatheredY = 606;
constexpr float kHomeY = 525, kSoundY = 436, kRefreshY = 358;
}  // namespace

bool Setting_Panel::init() {
    if (!initScreen())
        return false;
    is_panel_closed = true;
    is_panel_open = false;
    // The four menus share one place and one z order, so the gear is added last to lie over the
    // others.
    home_menu = addButton("menu.png", &Setting_Panel::Home_Method, 1002);
    sound_menu = addButton("sound.png", &Setting_Panel::Sound_Method, -1);
    refresh_menu = addButton("refresh.png", &Setting_Panel::Refresh_Method, 1004);
    setting_menu = addButton("setting.png", &Setting_Panel::menu_action, 1001);
    // The menu's one child is the item addButton made, so the cast holds. showSoundState needs
    // this pointer set first.
    sound_button = std::static_pointer_cast<kk::MenuItemImage>(sound_menu->children().front());
    if (sound == 1 || sound == 0)
        showSoundState(sound == 1);
    return true;
}

// Each item gets a menu of its own, so that moveMenus can slide it alone. A negative tag leaves
// the item untagged, as for the sound button.
kk::Ref<kk::Menu> Setting_Panel::addButton(const char* picture, void (Setting_Panel::*method)(),
                                           int tag) {
    // The button belongs to this panel, so its callback cannot outlive it.
    auto item = kk::MenuItemImage::create(picture, picture, [this, method] { (this->*method)(); });
    item->setScale(uniformScale());
    if (tag >= 0)
        item->setTag(tag);
    auto menu = kk::Menu::create(item);
    menu->setPosition(at(kMenuX, kGatheredY));
    addChild(menu, 1000);
    return menu;
}

// A second move started before the first ends takes over from wherever the menus are.
void Setting_Panel::moveMenus(float homeY, float soundY, float refreshY) {
    home_menu->runAction(kk::moveTo(0.1f, at(kMenuX, homeY)));
    sound_menu->runAction(kk::moveTo(0.1f, at(kMenuX, soundY)));
    refresh_menu->runAction(kk::moveTo(0.1f, at(kMenuX, refreshY)));
}

// The flags change at once while the slide takes 0.1 seconds, so the buttons answer before they
// arrive. A panel opened by this call alone stays open until told otherwise.
void Setting_Panel::Show_Setting_Panel() {
    moveMenus(kHomeY, kSoundY, kRefreshY);
    is_panel_open = true;
    is_panel_closed = false;
}

kk::Ref<Setting_Panel> Setting_Panel::addGathered(kk::Node& scene, int zOrder) {
    kk::Ref<Setting_Panel> panel = create();
    scene.addChild(panel, zOrder);
    panel->Hide_Setting_Panel();
    return panel;
}

void Setting_Panel::Hide_Setting_Panel() {
    moveMenus(kGatheredY, kGatheredY, kGatheredY);
    is_panel_closed = true;
    is_panel_open = false;
    m_openedByChild = false;
}

bool Setting_Panel::onTouchBegan(const kk::Touch&) {
    // A touch on a button never gets here: the button takes it alone. Any other touch goes
    // on to the scene as well (the panel claims but never swallows), so it also does there
    // what it would have done.
    if (m_openedByChild && is_panel_open)
        Hide_Setting_Panel();
    return true;
}

void Setting_Panel::showSoundState(bool on) {
    kk::Director::instance().audio().setMusicVolume(on ? 1 : 0);
    // Both images change, so the button shows the same state pressed or at rest.
    sound_button->setNormalImage(on ? "sound.png" : "mute.png");
    sound_button->setSelectedImage(on ? "sound.png" : "mute.png");
}

void Setting_Panel::menu_action() {
    if (is_panel_closed) {
        playEffect("Setting button.mp3");
        Show_Setting_Panel();
        m_openedByChild = true;
    } else {
        Hide_Setting_Panel();
    }
}

void Setting_Panel::Home_Method() {
    changeScene(makeScreen("Level_Screen"));
}

void Setting_Panel::Sound_Method() {
    if (!is_panel_open)
        return;
    playEffect("Selection button.mp3");
    if (sound == 1 || sound == 0) {
        sound = 1 - sound;
        showSoundState(sound == 1);
        // A loop would go on with sound off; switching on again does not restart it.
        if (sound == 0)
            stopLoopingSoundEffects();
    }
}

void Setting_Panel::Refresh_Method() {
    if (!is_panel_open)
        return;
    playEffect("Selection button.mp3");
    // The selection screen stores the number of the dish it starts. If no dish has that number,
    // the current scene stays.
    const DishRow* dish = dishNumbered(Phase_Selection);
    if (!dish)
        return;
    // Reset comes before makeScreen because the first scene reads these variables while it is
    // built.
    if (dish->reset)
        dish->reset();
    changeScene(makeScreen(dish->firstScene));
}
