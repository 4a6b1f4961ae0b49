/*
 * Checks how a building's scene object and its entity record stay in step, through damage, repair,
 * range and level changes. Some tests call the controller directly; others change the entity and
 * look at what reaches the controller. The last two cover when a level written to a record is
 * passed on to the controller.
 */
#include "engine/render/ParticlePlayer.h"
#include "support/StrongholdTest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildingControllerTest : public StrongholdTest {
protected:
    static BuildingController& castle() { return ControllerOf(The(BuildingType::Castle)); }

    // Looks at the castle's direct children only and keeps their order, so the expected lists
    // depend on the order of the children in the scene.
    static std::vector<std::string> ShownDamage() {
        std::vector<std::string> shown;
        for (const SceneObject* child : castle().object().children()) {
            if (child->active() && child->name().starts_with("damage")) shown.push_back(child->name());
        }
        return shown;
    }

    static void HitTheCastle() { The(BuildingType::Castle).AddDamage(std::vector{1}); }
};

TEST_F(BuildingControllerTest, DamageShowsInStagesAndEndsInACollapse) {
    Start();
    castle().UpdateStructure(0.9f);
    EXPECT_THAT(ShownDamage(), ElementsAre("damage1"));
    // The stages add up: at half of the structure the first one still shows beside the second. At
    // zero both give way to the collapse.
    castle().UpdateStructure(0.5f);
    EXPECT_THAT(ShownDamage(), ElementsAre("damage1", "damage2"));
    castle().UpdateStructure(0);
    EXPECT_THAT(ShownDamage(), IsEmpty());
    EXPECT_TRUE(castle().object().Find("Collapse")->GetInTree<ParticlePlayer>()->isPlaying());
}

TEST_F(BuildingControllerTest, TheRepairButtonReturnsWhenTheBuildingIsHitJustAfterItsRepair) {
    Start();
    const SceneObject& repair = castle().repairButton()->object();
    HitTheCastle();
    game->Step(2);
    EXPECT_FALSE(castle().upgradeButton()->object().active());

    game->Tap(repair);
    EXPECT_FALSE(repair.active());
    // This hit comes right after the tap, with no extra time for the button to finish going away.
    HitTheCastle();
    game->Run(1);
    EXPECT_TRUE(repair.active());
    // Being active is not enough, because a button left shrunk could not be seen or tapped.
    EXPECT_EQ(repair.localScale(), Vec3(1));
}

TEST_F(BuildingControllerTest, OnlyAStandingBuildingIsInRangeAndItIsAimedAtOnItsNearSide) {
    Start();
    const BuildingController& tower = ControllerOf(The(BuildingType::Tower));
    const Vec3 edge = tower.object().position() + kRight * (GroundSizeOf(BuildingType::Tower).x / 2);
    // The enemy stands 2 from the tower's edge, so 5 would be ample if the tower were built.
    const Vec3 enemy = edge + kRight * 2.0f;
    EXPECT_FALSE(tower.IsInRange(enemy, 5));

    Build(BuildingType::Tower);
    // The limits of 2.01 and 1.99 show that the distance is taken from the near edge and not from
    // the centre, which is half a tower further away.
    EXPECT_TRUE(tower.IsInRange(enemy, 2.01f));
    EXPECT_FALSE(tower.IsInRange(enemy, 1.99f));
    // Raising the enemy by one unit must not lift the point aimed at off the ground.
    EXPECT_LT(glm::distance(tower.GetTargetPoint(enemy + kUp), edge), 1e-3f);
}

TEST_F(BuildingControllerTest, AReusedRecordTellsItsNewControllerOnlyALevelThatDiffersFromItsOwn) {
    Start();
    BuildingController& tower = ControllerOf(The(BuildingType::Tower));
    const BuildingSettings* settings = The(BuildingType::Tower).building().buildingSettings;
    // The rest relies on this: the record that the castle gives up must already hold the level
    // that the tower's entity is given next.
    ASSERT_EQ(The(BuildingType::Castle).building().level(), BuildingLevel::Constructed);
    The(BuildingType::Castle).RemoveBuilding();

    const GameEntity entity = Contexts::sharedInstance().game.CreateEntity();
    entity.AddBuilding(&tower, settings, 0, 0, 0, 0, BuildingLevel::Constructed);
    // The reused record already had this level, so nothing changed for it and the tower was not
    // told. The next call brings a different level, and that one gets through.
    EXPECT_EQ(tower.level(), BuildingLevel::NotConstructed);
    entity.ReplaceBuilding(&tower, settings, 0, 0, 0, 0, BuildingLevel::Upgraded);
    EXPECT_EQ(tower.level(), BuildingLevel::Upgraded);
}

TEST_F(BuildingControllerTest, AReplacedBuildingTellsItsControllerALevelThatItsFreshRecordLacks) {
    Start();
    const GameEntity entity = The(BuildingType::Castle);
    // This is a copy, so its values stay usable as arguments while the entity's building is being
    // replaced.
    const Building before = entity.building();
    castle().setLevel(BuildingLevel::NotConstructed);
    // The level is the one that the castle started with, yet it must reach the controller, which
    // was set back just above.
    entity.ReplaceBuilding(before.buildingController, before.buildingSettings, before.structure, before.structureMax,
                           before.repairsCount, before.destructedCount, BuildingLevel::Constructed);
    EXPECT_EQ(castle().level(), BuildingLevel::Constructed);
    EXPECT_EQ(entity.building().level(), BuildingLevel::Constructed);
}

}  // namespace
}  // namespace support
