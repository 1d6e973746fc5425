// Image buttons inside menus. A menu claims a touch that hits one of its buttons and
// keeps it from every other listener; the button shows its pressed picture while the
// finger is on it and acts when the finger lifts inside it. Of overlapping buttons the
// one drawn on top wins. One finger at a time: while a button is held, other fingers
// pass the menu by.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace kk {

class MenuItemImage : public Sprite {
public:
    // The callback belongs to the button and dies with it.
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& pressed,
                                     std::function<void()> onTap);
    void setNormalImage(const std::string& picture);
    void setSelectedImage(const std::string& picture);
    void setSelected(bool on);
    bool isSelected() const { return m_selected; }
    void activate();

private:
    std::string m_normal, m_pressed;
    std::function<void()> m_onTap;
    bool m_selected = false;
};

class Menu : public Node {
public:
    // A menu's origin is its position: a button at (0, 0) sits on the menu's position.
    static Ref<Menu> create(const Ref<MenuItemImage>& item);

private:
    MenuItemImage* itemAt(Vec2 world) const;
    bool reachable() const;
    std::weak_ptr<Node> m_active;
    int m_activeTouch = 0;  // the finger holding m_active; other fingers are refused
};

}  // namespace kk
