// The cake's eggs where its bowl differs from the softy's (the round of the eggs is the
// batters' shared test): the whole rim cracks, and nothing is picked while an egg opens.
#include <string>

#include "tests/dishes/cake/cake_fixture.h"

namespace cake_test {
namespace {

using CakeEggsTest = CakeBatterTest;

// The bowl's rim as drawn: its front lip runs along the crack line, its sides and its back
// lie within an egg's reach of it. Each egg, dragged from home to any of these points,
// cracks there, on either screen.
TEST_F(CakeEggsTest, AnEggKnockedAnywhereOnTheRimCracks) {
    const Place rim[] = {{424, 303}, {424, 353}, {262, 328}, {586, 328}, {300, 312}, {548, 344}};
    for (const kk::Size size : {kk::Size(1024, 768), kk::Size(1280, 720)}) {
        for (const Place& p : rim) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + " at " +
                         std::to_string(static_cast<int>(p.x)) + ", " +
                         std::to_string(static_cast<int>(p.y)));
            backend = kk::HeadlessBackend(size);
            freshBatter();
            reach(1);
            for (int e = 1; e <= 3; ++e) {
                drag(kEggHomes[e].x, kEggHomes[e].y, p.x, p.y);
                EXPECT_TRUE(batter->egg_cracked[e]) << "egg " << e;
                drag(kEggHomes[e].x, kEggHomes[e].y, kEggSpot.x, kEggSpot.y);
                tap(kEggSpot.x, kEggSpot.y);
                seconds(1.6f);
            }
        }
    }
}

// While an egg opens, neither the next egg nor the sugar after the eggs can be picked.
TEST_F(CakeEggsTest, NothingIsPickedWhileAnEggOpens) {
    reach(1);
    drag(184, 403, 300, 330);
    drag(184, 403, 409, 459);
    tap(409, 459);
    seconds(1.2f);
    tap(130, 343);
    tap(kSugarHome.x, kSugarHome.y);
    EXPECT_FALSE(batter->suger_picked);
    EXPECT_FALSE(batter->egg_cracked[2]);
    seconds(0.4f);
    EXPECT_EQ(batter->egg_index, 2);
}

}  // namespace
}  // namespace cake_test
