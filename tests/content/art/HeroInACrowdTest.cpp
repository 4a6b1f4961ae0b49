// In the thick of a fight his soldiers, the enemy and the coins that fall stand between the hero and the camera, with
// their bars above them. The player must still find him there at a glance.
#include <array>

#include "engine/navigation/Footprint.h"
#include "engine/render/ModelRenderer.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "support/Staging.h"

namespace support {
namespace {

class HeroInACrowdTest : public GameTest {
protected:
    static constexpr int kLevelId = 19;

    HeroInACrowdTest() {
        // Nobody moves or falls, and the coin stays where it lies.
        for (auto& [name, unit] : catalog->units) {
            unit.speed = 1e-4f;
            unit.findTargetRange = 0;
            unit.damage = 0;
        }
        catalog->game.resourcesCollectRange = 0;
        Launch({.catalog = catalog});
        game->StartLevel(kLevelId);
    }

    // Between him and the camera, which looks down on him from behind this side.
    static Vec3 InFront(float aside, float ahead) { return PositionOf(world().heroEntity()) + Vec3(aside, 0, -ahead); }
    const UnitSettings& Kind(const char* name) const { return catalog->units.at(name); }

    std::shared_ptr<Catalog> catalog = StagedCatalog(kLevelId, false);
};

TEST_F(HeroInACrowdTest, ShowsThroughHisSoldiersTheEnemyAndACoin) {
    const std::array crowd{SpawnSoldier(Kind("swordsman"), OnGround(InFront(-0.5f, 0.8f))),
                           SpawnSoldier(Kind("pikeman"), OnGround(InFront(0.5f, 0.8f))),
                           SpawnEnemy(Kind("raider"), OnGround(InFront(-0.4f, 1.7f))),
                           SpawnEnemy(Kind("brute"), OnGround(InFront(0.5f, 1.7f)))};
    const GameEntity coin = CreateShownEntity(world(), catalog->game.resourcesAssets[0], InFront(0, 1));
    coin.setResource(true);
    coin.setGold(true);
    // A dropped coin hops away from where it falls.
    game->Run(1.5f);
    ObjectOf(coin)->setPosition(InFront(0.1f, 0.6f));
    // The wounded, whose bars are drawn in full.
    for (GameEntity unit : crowd) unit.unit().health = 2;
    game->Step(2);

    const Glance glance = LookAtBattle(*game);
    EXPECT_FALSE(glance.heroHidden) << testing::PrintToString(glance.findings);

    // Which he owes to his see-through figure: the crowd hides most of him.
    ObjectOf(world().heroEntity())->Find("Figure")->Get<ModelRenderer>()->ShowWhenHidden({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
}

}  // namespace
}  // namespace support
