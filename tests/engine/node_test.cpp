// Placement, boxes, z-order and the order in which nodes are drawn and touched.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "tests/engine/headless_fixture.h"

namespace kk {
namespace {

using test::HeadlessTest;

// Checks where nodes end up and in what order they come. The geometry tests build nodes and
// rectangles by hand and compare boxes, transforms and hit checks with worked-out numbers, with no
// director involved. The order tests look at sorted children, and two of them put sprites into a
// running scene to read the director's draw items and touch calls. Anchors are fractions of the
// content size, rotation is clockwise in degrees, and y points up.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    float sx, sy, rotation;
    Rect expected;
};

// A 100x50 node under every combination the game uses.
TEST(NodeBox, FollowsPositionAnchorScaleAndRotation) {
    // Turned by 45 degrees, a 100x50 box is (100 + 50) / sqrt(2) = 106.07 wide and just as high,
    // so around the origin it runs from -h / 2 to h / 2.
    const float h = 75 * std::sqrt(2.0f);  // half of the box around a 45-degree 100x50
    // Without rotation the box starts at the position minus anchor times scaled size: in the
    // centred row 200 - 50 = 150 and 100 - 25 = 75. A negative scale flips the node to the other
    // side of its anchor, yet the box keeps a positive width.
    const BoxCase cases[] = {
        {"centred anchor", {200, 100}, {0.5f, 0.5f}, 1, 1, 0, {150, 75, 100, 50}},
        {"non-uniform scale", {10, 20}, {0, 0}, 2, 3, 0, {10, 20, 200, 150}},
        {"top-right anchor", {100, 100}, {1, 1}, 0.5f, 2, 0, {50, 0, 50, 100}},
        {"mirrored", {0, 0}, {0, 0}, -1, 1, 0, {-100, 0, 100, 50}},
        // Clockwise with y up: the long side now points down.
        {"quarter turn", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        {"scale before turn", {0, 0}, {0, 0}, 2, 1, 90, {0, -200, 50, 200}},
        {"45 degrees", {0, 0}, {0.5f, 0.5f}, 1, 1, 45, {-h / 2, -h / 2, h, h}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = Node::create();
        n->setContentSize({100, 50});
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        const Rect b = n->boundingBox();
        EXPECT_NEAR(b.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(b.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3);
    }
}

TEST(NodeBox, ClockwiseTurnMovesRightToDown) {
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0, 0});
    n->setRotation(90);
    const Vec2 p = n->nodeToParentTransform().apply({100, 0});
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -100, 1e-4);
}

struct NestCase {
    const char* name;
    Vec2 parentPosition, parentAnchor;
    float parentScale, parentRotation;
    Vec2 expected;  // where the child's position lands on screen
};

// A child at (10, 20) inside a 200x100 parent: its place is measured from the parent's
// bottom-left corner in unscaled units, whatever the parent's anchor.
TEST(NodeBox, ChildSitsInParentContentSpace) {
    // With the centre anchor the parent's corner is at 400 - 100 = 300 and 350 - 50 = 300, the
    // same as in the plain row. At scale 2 half the parent is 200 by 100, which again puts the
    // corner at (300, 300), and the child's offset doubles to (20, 40).
    const NestCase cases[] = {
        {"plain", {300, 300}, {0, 0}, 1, 0, {310, 320}},
        {"centre anchor", {400, 350}, {0.5f, 0.5f}, 1, 0, {310, 320}},
        {"scaled parent", {300, 300}, {0, 0}, 2, 0, {320, 340}},
        {"scaled, centre anchor", {500, 400}, {0.5f, 0.5f}, 2, 0, {320, 340}},
        // Turned a quarter clockwise about its corner: (10, 20) -> (20, -10).
        {"turned parent", {300, 300}, {0, 0}, 1, 90, {320, 290}},
    };
    for (const NestCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Node::create();
        parent->setContentSize({200, 100});
        parent->setPosition(c.parentPosition);
        parent->setAnchorPoint(c.parentAnchor);
        parent->setScale(c.parentScale);
        parent->setRotation(c.parentRotation);
        auto child = Node::create();
        child->setContentSize({10, 10});
        // A corner anchor makes the child's own origin coincide with its position, so mapping (0,
        // 0) below gives the expected point directly.
        child->setAnchorPoint({0, 0});
        child->setPosition(10, 20);
        parent->addChild(child);
        const Vec2 p = child->nodeToWorldTransform().apply({0, 0});
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        // The way back undoes parent and child transforms together, so the screen point has to
        // return to the child's origin.
        const Vec2 back = child->convertToNodeSpace(c.expected);
        EXPECT_NEAR(back.x, 0, 1e-3);
        EXPECT_NEAR(back.y, 0, 1e-3);
    }
}

TEST(NodeBox, ZeroScaleGivesAnEmptyBoxThatContainsNothing) {
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setPosition(200, 200);
    for (auto [sx, sy] : {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}}) {
        n->setScale(sx, sy);
        const Rect b = n->boundingBox();
        EXPECT_TRUE(b.empty());
        // An empty box refuses even the node's own position, although edges otherwise count as
        // inside. One flat axis is enough for that.
        EXPECT_FALSE(b.containsPoint({200, 200}));
        EXPECT_FALSE(b.intersectsRect(Rect(0, 0, 1000, 1000)));
        // No inverse: mapping a point back must still give finite numbers.
        const Vec2 local = n->convertToNodeSpace({200, 200});
        EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    }
}

TEST(NodeBox, EdgesCountAsInside) {
    const Rect r(10, 20, 30, 40);
    // The far edges belong to the rectangle too: 10 + 30 = 40 and 20 + 40 = 60.
    for (Vec2 p : {Vec2(10, 20), Vec2(40, 60), Vec2(10, 60), Vec2(25, 20)})
        EXPECT_TRUE(r.containsPoint(p)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2(9.99f, 30), Vec2(40.01f, 30), Vec2(20, 60.01f), Vec2(20, 19.99f)})
        EXPECT_FALSE(r.containsPoint(p)) << p.x << "," << p.y;
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // corners touch
    EXPECT_FALSE(r.intersectsRect(Rect(40.5f, 60, 5, 5)));
}

// Uses the headless fixture because draw items and touches come from the director's running scene.
class DrawOrderTest : public HeadlessTest {};

TEST_F(DrawOrderTest, OpacityIsEachNodesOwnButHidingHidesChildren) {
    auto scene = runScene();
    auto parent = Sprite::create("box100x50.png");
    auto child = Sprite::create("box40x40.png");
    parent->addChild(child);
    scene->addChild(parent);

    parent->setOpacity(100);
    std::vector<DrawItem> items;
    Director::instance().collectDrawItems(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].opacity, 100);
    EXPECT_EQ(items[1].opacity, 255);

    parent->setOpacity(0);  // the parent vanishes, its child does not
    items.clear();
    Director::instance().collectDrawItems(items);
    // A fully transparent sprite is left out of the list altogether, so one item remains instead
    // of two.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].picture, "box40x40.png");
    EXPECT_EQ(items[0].opacity, 255);

    parent->setVisible(false);
    items.clear();
    Director::instance().collectDrawItems(items);
    EXPECT_TRUE(items.empty());
}

// The test below tags children in order of insertion, so a list of tags shows the sorted order as
// plain numbers.
std::vector<int> tagsOf(const std::vector<Ref<Node>>& nodes) {
    std::vector<int> tags;
    for (auto& n : nodes) tags.push_back(n->tag());
    return tags;
}

TEST(ZOrder, TiesKeepInsertionOrderAndSameZKeepsThePlace) {
    auto parent = Node::create();
    const int z[] = {0, 0, -1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        auto c = Node::create();
        c->setTag(i);
        parent->addChild(c, z[i]);
    }
    EXPECT_EQ(tagsOf(parent->sortedChildren()), (std::vector<int>{2, 0, 1, 4, 3}));
    // Setting the z a child already has must not move it behind 1 and 4; the real change further
    // down puts it after 3.
    parent->children()[0]->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(parent->sortedChildren()), (std::vector<int>{2, 0, 1, 4, 3}));
    parent->children()[0]->setLocalZOrder(1);  // joins z 1 on top of those already there
    EXPECT_EQ(tagsOf(parent->sortedChildren()), (std::vector<int>{2, 1, 4, 3, 0}));
}

// Touches go to the node drawn last first: children before their parent, a later
// sibling before an earlier one, z-order before insertion.
TEST_F(DrawOrderTest, TouchOrderIsTheReverseOfDrawingOrder) {
    auto scene = runScene();
    std::vector<std::string> touched;
    auto make = [&](const std::string& picture) {
        auto s = Sprite::create(picture);
        auto l = std::make_unique<TouchListener>();
        // Returning false lets the touch go on to the next listener, so one touch visits all five.
        // picture is copied because it is a parameter of make, which has returned long before the
        // touch.
        l->onBegan = [&touched, picture](const Touch&) {
            touched.push_back(picture);
            return false;
        };
        s->setTouchListener(std::move(l));
        return s;
    };
    auto a = make("box100x50.png");
    auto aHigh = make("anim10.png");
    auto aLow = make("anim20.png");
    auto b = make("box40x40.png");
    auto bChild = make("anim30.png");
    a->addChild(aHigh, 1);
    a->addChild(aLow, -1);
    b->addChild(bChild);
    scene->addChild(b, 1);  // added first, drawn above a by its z-order
    scene->addChild(a);

    std::vector<DrawItem> items;
    Director::instance().collectDrawItems(items);
    std::vector<std::string> drawn;
    for (auto& i : items) drawn.push_back(i.picture);
    // a comes before its child of z -1: a negative z orders a child among its siblings and does
    // not put it beneath the parent.
    EXPECT_EQ(drawn, (std::vector<std::string>{"box100x50.png", "anim20.png", "anim10.png",
                                               "box40x40.png", "anim30.png"}));

    Director::instance().touchBegan(1, {0, 0});
    EXPECT_EQ(touched, std::vector<std::string>(drawn.rbegin(), drawn.rend()));
}

}  // namespace
}  // namespace kk
