// The settings overlay that dish scenes carry: a gear button that lays out or gathers
// three buttons under it (home, sound, restart). The buttons are menu items, so a touch
// on one reaches that button alone.
#pragma once

#include "app/scene_layer.h"
#include "engine/menu.h"

class Setting_Panel : public Screen<Setting_Panel> {
public:
    bool init() override;
    // A new panel, gathered, as a child of `scene` at `zOrder`: what every dish scene carries.
    static kk::Ref<Setting_Panel> addGathered(kk::Node& scene, int zOrder = 0);

    void Show_Setting_Panel();
    void Hide_Setting_Panel();
    void menu_action();
    void Home_Method();
    void Sound_Method();
    void Refresh_Method();

    bool is_panel_closed = true;
    bool is_panel_open = false;

    kk::Ref<kk::Menu> home_menu, sound_menu, refresh_menu, setting_menu;
    kk::Ref<kk::MenuItemImage> sound_button;

protected:
    // Laid out by the child's own tap on the gear, the buttons cover the first things on
    // the counter (eggs, a knife): a touch anywhere else gathers them again. Otherwise they
    // stay out until the gear is tapped again.
    bool onTouchBegan(const kk::Touch& touch) override;

private:
    void moveMenus(float homeY, float soundY, float refreshY);
    // Music volume and both images of the sound button for sound on or off.
    void showSoundState(bool on);
    kk::Ref<kk::Menu> addButton(const char* picture, void (Setting_Panel::*method)(), int tag);

    bool m_openedByChild = false;
};
