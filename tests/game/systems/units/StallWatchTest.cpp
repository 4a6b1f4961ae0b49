#include "support/player/StallWatch.h"

#include "support/StrongholdTest.h"

namespace support {
namespace {

// The campaign's freedom from stalls means something only if one would be seen.
using StallWatchTest = StrongholdTest;

TEST_F(StallWatchTest, SeesTheEnemyWhoGetsNowhereButNotACrowdAtTheCastle) {
    catalog->units.at("poacher").speed = 0.01f;
    catalog->units.at("raider").damage = 0;
    catalog->units.at("knight").damage = 0;
    level.waves[0] = {
        0, 0, level.waves[0].road, {{&catalog->units.at("raider"), 40}, {&catalog->units.at("poacher"), 1}}};
    Start();

    StallWatch watch;
    for (int look = 0; look < 200; ++look) {
        game->Run(0.25f);
        watch.Look();
    }
    EXPECT_THAT(watch.stalls(), testing::ElementsAre(testing::StartsWith("poacher")));
}

}  // namespace
}  // namespace support
