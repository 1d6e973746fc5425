/*
 * Turns touches into button presses through four callbacks that Menu::create hangs on the menu's
 * touch listener. A touch that begins on a visible button is claimed, and the button and finger
 * are remembered in m_active and m_activeTouch. Later events from other fingers are ignored.
 * Moving only changes the picture, lifting ends the hold and may run the button's callback, and
 * cancelling ends it without one.
 */
#include "engine/menu.h"

namespace kk {

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                         std::function<void()> onTap) {
    auto item = std::make_shared<MenuItemImage>();
    item->m_normal = normal;
    item->m_pressed = pressed;
    item->m_onTap = std::move(onTap);
    item->setPicture(normal);
    return item;
}

// A change to the picture not now showing is only stored; the next setSelected puts it up.
void MenuItemImage::setNormalImage(const std::string& picture) {
    m_normal = picture;
    if (!m_selected)
        setPicture(picture);
}

void MenuItemImage::setSelectedImage(const std::string& picture) {
    m_pressed = picture;
    if (m_selected)
        setPicture(picture);
}

void MenuItemImage::setSelected(bool on) {
    m_selected = on;
    setPicture(on ? m_pressed : m_normal);
}

void MenuItemImage::activate() {
    if (m_onTap)
        m_onTap();
}

Ref<Menu> Menu::create(const Ref<MenuItemImage>& item) {
    auto menu = std::make_shared<Menu>();
    menu->setAnchorPoint({0, 0});
    if (item)
        menu->addChild(item);
    // A plain pointer, because the menu owns the listener: a Ref captured here would form a cycle
    // and keep the menu alive for good.
    Menu* self = menu.get();
    auto listener = std::make_unique<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [self](const Touch& t) {
        if (!self->reachable())
            return false;
        auto held = std::static_pointer_cast<MenuItemImage>(self->m_active.lock());
        if (held) {
            // Another finger on a held menu: still the menu's touch, so nothing below
            // gets it, but it presses nothing.
            if (t.id != self->m_activeTouch)
                return self->itemAt(t.location) != nullptr;
            // The same finger beginning again: its old touch was dropped unfinished.
            held->setSelected(false);
            self->m_active.reset();
        }
        MenuItemImage* item = self->itemAt(t.location);
        if (!item)
            return false;
        item->setSelected(true);
        // Held weakly, so if the button is released in mid-press, lock() gives null and lifting
        // the finger does nothing.
        self->m_active = item->shared_from_this();
        self->m_activeTouch = t.id;
        return true;
    };
    listener->onMoved = [self](const Touch& t) {
        if (t.id != self->m_activeTouch)
            return;
        auto active = std::static_pointer_cast<MenuItemImage>(self->m_active.lock());
        if (active)
            active->setSelected(self->itemAt(t.location) == active.get());
    };
    listener->onEnded = [self](const Touch& t) {
        if (t.id != self->m_activeTouch)
            return;
        auto active = std::static_pointer_cast<MenuItemImage>(self->m_active.lock());
        // Cleared before the callback runs, so nothing of the menu has to be written afterwards;
        // the local Ref keeps the button alive through its own callback.
        self->m_active.reset();
        if (!active)
            return;
        active->setSelected(false);
        if (self->itemAt(t.location) == active.get())
            active->activate();
    };
    listener->onCancelled = [self](const Touch& t) {
        if (t.id != self->m_activeTouch)
            return;
        auto active = std::static_pointer_cast<MenuItemImage>(self->m_active.lock());
        self->m_active.reset();
        if (active)
            active->setSelected(false);
    };
    menu->setTouchListener(std::move(listener));
    return menu;
}

// Bounding boxes are in the menu's space, hence the conversion. With an unscaled, unrotated menu
// at (200, 100) in the scene, a touch at (230, 110) becomes (30, 10) and hits a 100 by 40 button
// centred on (0, 0). The walk runs backwards because the last child drawn is on top.
MenuItemImage* Menu::itemAt(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    const auto& items = childrenInDrawOrder();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->boundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

// itemAt checks only the button's own visibility, so a hidden menu or ancestor has to be caught
// here.
bool Menu::reachable() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

}  // namespace kk
