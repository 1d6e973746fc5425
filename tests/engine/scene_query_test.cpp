// The pictures a scene shows, as tools that aim at the screen see them.
#include "engine/scene_query.h"

#include <string>
#include <vector>

#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

using test::HeadlessTest;

Ref<Sprite> picture(Node& parent, Vec2 at) {
    auto s = Sprite::create("box40x40.png");
    s->setPosition(at);
    parent.addChild(s);
    return s;
}

// Hidden along the chain, transparent or off the screen: not shown. A listener on an
// ancestor makes a picture one that answers touches.
TEST_F(HeadlessTest, ShownPicturesAreWhatIsDrawnOnTheScreenAndWhoListens) {
    auto scene = Scene::create();
    auto layer = Node::create();
    scene->addChild(layer);
    auto listening = Node::create();
    listening->setTouchListener(std::make_unique<TouchListener>());
    layer->addChild(listening);
    auto hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    layer->addChild(hiddenParent);

    auto plain = picture(*layer, {100, 100});
    auto heard = picture(*listening, {200, 100});
    picture(*hiddenParent, {300, 100});
    picture(*layer, {-500, 100});  // off the screen
    auto clear = picture(*layer, {400, 100});
    clear->setOpacity(0);
    auto scaled = picture(*layer, {500, 100});
    scaled->setScale(2);

    std::vector<ShownPicture> shown;
    shownPictures(*scene, {1024, 768}, shown);
    // In the order of the tree: the listening node came before the plain picture.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].sprite, heard.get());
    EXPECT_TRUE(shown[0].answersTouches);
    EXPECT_EQ(shown[1].sprite, plain.get());
    EXPECT_FALSE(shown[1].answersTouches);
    EXPECT_EQ(shown[2].sprite, scaled.get());
    EXPECT_FLOAT_EQ(shown[2].box.size.width, 80);
    EXPECT_FLOAT_EQ(shown[2].box.midX(), 500);
}

}  // namespace
}  // namespace kk
