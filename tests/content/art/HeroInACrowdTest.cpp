// In the thick of a fight his soldiers, the enemy and the coins that fall stand between the hero and the camera, with
// their bars above them and the coins that he picks up flying off him. The player must still find him there at a
// glance.
#include <algorithm>
#include <vector>

#include "content/screens/battle/HeroOnScreen.h"
#include "engine/navigation/Footprint.h"
#include "engine/render/ModelRenderer.h"
#include "game/utils/ShownObjects.h"
#include "support/DrawnFrame.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "support/Staging.h"

namespace support {
namespace {

class HeroInACrowdTest : public GameTest {
protected:
    static constexpr int kLevelId = 19;

    HeroInACrowdTest() {
        // Nobody moves or falls, the coin stays where it lies, and one that he picks up hangs where it left him.
        for (auto& [name, unit] : catalog->units) {
            unit.speed = 1e-4f;
            unit.findTargetRange = 0;
            unit.damage = 0;
        }
        catalog->game.resourcesCollectRange = 0;
        catalog->game.resourcesCollectEffectSpeed = 1e-3f;
        Launch({.catalog = catalog});
        game->StartLevel(kLevelId);
    }

    // Between him and the camera, which looks down on him from behind this side.
    static Vec3 InFront(float aside, float ahead) { return PositionOf(world().heroEntity()) + Vec3(aside, 0, -ahead); }
    const UnitSettings& Kind(const char* name) const { return catalog->units.at(name); }

    GameEntity DropCoin(Vec3 at) const {
        const GameEntity coin = CreateShownEntity(world(), catalog->game.resourcesAssets[0], at);
        coin.setResource(true);
        coin.setGold(true);
        return coin;
    }

    // Wounded soldiers in two rows just before him and the enemy beyond, a coin on the ground among them, and two that
    // he has just picked up.
    void GatherTheCrowd() {
        std::vector<GameEntity> crowd;
        for (const float aside : {-0.45f, 0.0f, 0.45f}) {
            crowd.push_back(SpawnSoldier(Kind("swordsman"), OnGround(InFront(aside, 0.5f))));
            crowd.push_back(SpawnSoldier(Kind("pikeman"), OnGround(InFront(aside + 0.2f, 0.9f))));
        }
        crowd.push_back(SpawnEnemy(Kind("raider"), OnGround(InFront(-0.4f, 1.7f))));
        crowd.push_back(SpawnEnemy(Kind("brute"), OnGround(InFront(0.5f, 1.7f))));
        // Those that he picks up from before him, at his waist and at his head, fly off him.
        DropCoin(InFront(0, 0.3f) + Vec3(0, 0.8f, 0));
        DropCoin(InFront(0.1f, 0.3f) + Vec3(0, 1.6f, 0));
        catalog->game.resourcesCollectRange = 2;
        game->Step(2);
        catalog->game.resourcesCollectRange = 0;
        const GameEntity coin = DropCoin(InFront(0, 1));
        // A dropped coin hops away from where it falls.
        game->Run(1.5f);
        ObjectOf(coin)->setPosition(InFront(0.1f, 0.6f));
        // The wounded, whose bars are drawn in full.
        for (GameEntity unit : crowd) unit.unit().health = 2;
        game->Step(10);
    }

    std::shared_ptr<Catalog> catalog = StagedCatalog(kLevelId, false);
};

// The most opaque that a bar is drawn.
float Strength(GameDriver& game, const SceneObject& bar) {
    const DrawnFrame frame = DrawnFrame::Draw(game.renderer());
    float alpha = 0;
    for (const DrawnFrame::Piece* piece : frame.PiecesWithin(bar)) {
        for (const DrawnFrame::Quad& quad : frame.QuadsOf(*piece)) alpha = std::max(alpha, quad.alpha);
    }
    return alpha;
}

bool LiesOver(GameEntity mark, const Rect& hero) {
    return ObjectOf(mark)->Get<UiRect>()->screenRect().Overlaps(hero);
}

TEST_F(HeroInACrowdTest, ShowsThroughHisSoldiersTheEnemyAndACoin) {
    // Unhurt, like him, and apart.
    const GameEntity loner = SpawnSoldier(Kind("swordsman"), OnGround(InFront(-2.5f, -1)));
    GatherTheCrowd();
    const std::optional<Rect> hero = content::HeroFigureOnScreen();
    ASSERT_TRUE(hero);
    // Their bars and the coins that fly to the stock lie over him.
    ASSERT_GE(std::ranges::count_if(world().GetGroup(Shown(GameMatcher::HealthBar)),
                                    [&](GameEntity bar) { return LiesOver(bar, *hero); }),
              4);
    ASSERT_EQ(std::ranges::count_if(world().GetGroup(Shown(GameMatcher::CollectingEffect)),
                                    [&](GameEntity coin) { return LiesOver(coin, *hero); }),
              2);

    const Glance glance = LookAtBattle(*game);
    EXPECT_FALSE(glance.heroHidden) << testing::PrintToString(glance.findings);
    // His own bar, among theirs, is drawn as strongly as that of a soldier who stands apart.
    GameEntity lonersBar;
    for (GameEntity bar : world().GetGroup(Shown(GameMatcher::HealthBar)))
        if (bar.healthBar().target == loner) lonersBar = bar;
    ASSERT_TRUE(lonersBar && content::HeroBar());
    EXPECT_EQ(Strength(*game, *content::HeroBar()), Strength(*game, *ObjectOf(lonersBar)));

    // Which he owes to his see-through figure too: the crowd hides most of him.
    ObjectOf(world().heroEntity())->Find("Figure")->Get<ModelRenderer>()->ShowWhenHidden({0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_TRUE(LookAtBattle(*game).heroHidden);
}

}  // namespace
}  // namespace support
