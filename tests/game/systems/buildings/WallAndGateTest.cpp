/*
 * Follows the walls and the gate through a breach, a rebuild and units passing by. The effect is
 * read from the area mask of the units' navigation agents, from whether the gate's obstacle
 * carves, and from the gate's open flag. Changes are queued or placed first and show after some
 * frames, so each check comes after steps.
 */
#include "engine/navigation/NavObstacle.h"
#include "game/controllers/battle/GateController.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelManager.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"

namespace support {
namespace {

class WallAndGateTest : public FightTest {
protected:
    WallAndGateTest() { Stage(Walls::Up); }

    static bool Carves(BuildingType type) {
        return ControllerOf(FirstBuilding(type)).object().GetInTree<NavObstacle>()->carving();
    }
};

TEST_F(WallAndGateTest, ABreachOpensTheWallsAreaUntilItIsRebuilt) {
    game->Step(2);
    EXPECT_EQ(AgentOf(hero()).areaMask(), 33);
    EXPECT_FALSE(Carves(BuildingType::Gate));

    const GameEntity wall = FirstBuilding(BuildingType::Wall);
    QueueHit(wall, wall.building().structure);
    game->Step(2);
    // 33 is 100001 in binary and 49 is 110001: the breach adds the bit of value 16, and the
    // rebuild takes it away again.
    EXPECT_EQ(AgentOf(hero()).areaMask(), 49);
    EXPECT_TRUE(Carves(BuildingType::Gate));

    LevelManager::instance->levelData().resources = {999, 999, 999, 999};
    ControllerOf(wall).buildButtonClick();
    game->RunUntil([&] { return AgentOf(hero()).areaMask() == 33; }, 10);
    EXPECT_FALSE(Carves(BuildingType::Gate));
}

TEST_F(WallAndGateTest, ANewcomerGetsItsAreasInTheFrameInWhichAnotherDies) {
    const GameEntity veteran = SpawnSoldier(Kind("swordsman"), {2, 0});
    game->Run(0.3f);
    const GameEntity recruit = SpawnSoldier(Kind("swordsman"), {-2, 0});
    game->Step();
    // As one unit goes while another is new, their number alone would not reveal the recruit.
    veteran.AddDeath({});
    game->Step(3);
    EXPECT_EQ(AgentOf(recruit).areaMask(), 33);
}

TEST_F(WallAndGateTest, TheGateOpensOnlyForFriendsAndFinishesEachSwing) {
    const GameEntity gate = FirstBuilding(BuildingType::Gate);
    const float range = gate.gate().gateController->openRange();
    const float swingTime = gate.gate().gateController->animationDuration();
    // The enemy stands one unit inside the opening range and the hero one unit outside it.
    SpawnEnemy(Dummy(), AtGate(range - 1));
    Put(hero(), AtGate(-range - 1));
    game->Run(2 * swingTime + 0.5f);
    EXPECT_FALSE(gate.gate().isOpen);

    // One frame in range is enough to start the swing. The gate counts as open until the swing is
    // over, even though the hero has left, and then closes.
    Put(hero(), AtGate(-range + 1));
    game->Step();
    Put(hero(), AtGate(-range - 1));
    game->Run(swingTime - 0.1f);
    EXPECT_TRUE(gate.gate().isOpen);
    game->Run(0.25f);
    EXPECT_FALSE(gate.gate().isOpen);
}

}  // namespace
}  // namespace support
