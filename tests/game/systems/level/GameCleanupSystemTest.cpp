/*
 * Creates effects whose objects are shown, loading, missing or given up, and checks by a census
 * taken beforehand that nothing of them remains.
 */
#include "game/utils/ShownObjects.h"
#include "support/Census.h"
#include "support/GameTest.h"

namespace support {
namespace {

class GameCleanupSystemTest : public GameTest {
protected:
    GameCleanupSystemTest() {
        game->StartLevel(1);
        game->Run(0.5f);
    }

    GameEntity Effect(const AssetReference& address) {
        const GameEntity effect = CreateShownEntity(world(), address);
        effect.AddDeathEffect({.duration = 0.2f});
        return effect;
    }
};

TEST_F(GameCleanupSystemTest, AnEntityEndsWithItsObjectHoweverFarThatCame) {
    const Census before;
    const AssetReference& address = game->catalog().game.bannerVfxAsset;
    const GameEntity shown = Effect(address);
    const GameEntity loading = Effect(address);
    Effect({});
    Effect({"effects/missing"});
    GiveUpObject(Effect(address));
    game->Step();
    GiveUpObject(loading);
    game->Step();
    // The shown effect uses the same asset as the two that were given up, and must not lose its
    // object with theirs.
    EXPECT_TRUE(shown.isInited());
    game->Run(0.5f);

    EXPECT_EQ(Census(), before);
    // Only the missing asset is reported: an effect without an address and those given up end
    // without an error.
    EXPECT_THAT(game->TakeErrors(), testing::ElementsAre("[AddressableAssetSystem] Error asset loading: 'missing'"));
}

}  // namespace
}  // namespace support
