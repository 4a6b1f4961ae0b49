/*
 * Plays sieges of a walled level, from single sight and aiming rules up to whole battles. Geometry
 * taken from the rampart tells who has got inside, and the battle watch, which looks on every
 * frame of a wait, gathers faults that tests expect to be none. The largest tests fight one battle
 * twice to compare its hash, and send enemies down the roads of one level for each map.
 */
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"

namespace support {
namespace {

using testing::IsEmpty;

void MakeIndestructible(GameEntity building) {
    // Raising the maximum along with the structure keeps the building at full strength, only with
    // far more of it than these fights can wear down.
    building.building().structure = building.building().structureMax = 1'000'000;
}

class SiegeTest : public FightTest {
protected:
    // Whether no stretch of the wall or the gate, standing or not, lies between the unit and the castle.
    bool IsInsideTheWall(GameEntity unit) const {
        // A copy, as the gate's line is added to it and the map's own sections must stay as they
        // are.
        std::vector<std::vector<Vec2>> lines = level->map->rampart->sections;
        // The gate's line runs one unit past each post, so no gap is left between gate and wall.
        lines.push_back({AtGate(0, -Rampart::kGatePostOffset - 1), AtGate(0, Rampart::kGatePostOffset + 1)});
        // A unit not yet initialised counts as outside.
        return unit.isInited() && std::ranges::none_of(lines, [&](const std::vector<Vec2>& line) {
                   // Used here to test each pair of neighbouring points as one stretch of wall; a
                   // match means that the way from the unit to the castle crosses it.
                   return std::ranges::adjacent_find(line, [&](Vec2 from, Vec2 to) {
                              return Footprint::Strip(from, to, 0.5f)
                                  .IsEnteredBy(OnGround(PositionOf(unit)), level->map->castle);
                          }) != line.end();
               });
    }
};

TEST_F(SiegeTest, OnlyArchersSeeThroughAWall) {
    Stage(Walls::Up);
    UnitSettings& swordsman = Kind("swordsman");
    UnitSettings& archer = Kind("archer");
    // Nearly no speed pins both in place, so neither can walk to where it sees the enemy.
    swordsman.speed = archer.speed = 1e-4f;
    const GameEntity enemy = SpawnEnemy(Dummy(), AtGate(2.5f, 5));
    // The swordsman is 4.5 from the enemy and the archer about 4.74, so distance cannot be why
    // only the archer sees it.
    const GameEntity blind = SpawnSoldier(swordsman, AtGate(-2, 5));
    const GameEntity seeing = SpawnSoldier(archer, AtGate(-2, 3.5f));

    Await([] { return !world().GetGroup(GameMatcher::Arrow).empty(); });
    EXPECT_EQ(blind.unit().target, hero());
    EXPECT_EQ(seeing.unit().target, enemy);
    EXPECT_EQ(world().GetGroup(GameMatcher::Arrow).first().arrow().heightPerDistance,
              archer.projectileBallisticHeightPerDistance);
}

TEST_F(SiegeTest, AnArcherShootsAtAWallOverWhatStandsBeforeIt) {
    Stage(Walls::Up);
    const std::vector<Vec2>& line = level->map->rampart->sections.front();
    const Vec2 wall = (line[1] + line[2]) / 2.0f;
    const Vec2 across = Heading(YawOf(line[2] - line[1]) + 90);
    // The perpendicular may point either way; the sign of its dot product with the way to the
    // castle picks the castle's side.
    const Vec2 inward = glm::dot(across, level->map->castle - wall) > 0 ? across : -across;
    SceneObject& fence = Scene::current().Create("Fence");
    fence.setPosition({wall.x, 0, wall.y});
    fence.setRotation(Yaw(YawOf(inward)));
    // The fence is centred 2 from the wall and the archer stands at 3.5, which puts the fence
    // between them.
    fence.Add<BoxCollider>(kForward * 2.0f, Vec3(40, 6, 0.5f));
    UnitSettings& poacher = Kind("poacher");
    poacher.speed = 1e-4f;
    poacher.findTargetRange = 0;
    poacher.attackRange = 3;
    const GameEntity enemy = SpawnEnemy(poacher, wall + inward * 3.5f);

    Await([&] { return enemy.hasAttack(); });
    EXPECT_TRUE(enemy.unit().target.isWall());
    // Confirms that the fence really hides the wall from the archer, without which the attack
    // above would prove little.
    EXPECT_FALSE(SeesWall(PositionOf(enemy), ObjectOf(enemy)->forward(), poacher.hitRange + 1));
}

TEST_F(SiegeTest, ARamRollsPastSoldiersAndBreaksTheGate) {
    Stage(Walls::Up);
    const GameEntity gate = FirstBuilding(BuildingType::Gate);
    const GameEntity ram = SpawnEnemy(Kind("ram", 1000, 10), AtGate(12));
    const GameEntity bystander = SpawnSoldier(Dummy(), AtGate(7, 2));

    Await([&] { return !gate.isConstructed(); }, 90);
    EXPECT_EQ(bystander.unit().health, 100);
    // The ram must still be outside in the frame the gate falls, having opened its way and not
    // slipped through.
    EXPECT_FALSE(IsInsideTheWall(ram));
    Await([&] { return ram.hasAttack() && ram.unit().target.isCastle(); }, 30);
    EXPECT_THAT(watch.faults(), IsEmpty());
}

TEST_F(SiegeTest, AWallIsBesiegedBrokenStreamedThroughAndRebuilt) {
    Stage(Walls::Up);
    // With the castle and the gate out of reach, the raiders can get in only by breaking a wall.
    MakeIndestructible(world().castleEntity());
    MakeIndestructible(FirstBuilding(BuildingType::Gate));
    const GameGroup walls = world().GetGroup(GameMatcher::Wall);
    // Returns the first wall that is down, or an empty entity, which counts as false, when they
    // all stand.
    const auto breach = [&] {
        for (GameEntity wall : walls) {
            if (!wall.isConstructed()) return wall;
        }
        return GameEntity();
    };
    std::vector<GameEntity> host;
    const auto muster = [&] {
        host.clear();
        // Three ranks of ten: i = 23 stands 7 + 2 = 9 out and 3 - 2 = 1 aside.
        for (int i = 0; i < 30; ++i) host.push_back(SpawnEnemy(Kind("raider", 1000), AtGate(7 + i / 10, i % 10 - 2)));
    };
    const auto countInside = [&] { return std::ranges::count_if(host, [&](auto e) { return IsInsideTheWall(e); }); };

    muster();
    Await([&] { return countInside() > 0 || breach(); }, 90);
    // The wait ends at the first breach or intruder, so this shows that nobody came in before a
    // wall fell.
    EXPECT_EQ(countInside(), 0);
    Await([&] { return countInside() >= 25; }, 60);

    // Clears the first host, whose members have 1000 health, before the walls are rebuilt.
    for (GameEntity enemy : host) QueueHit(enemy, 1000);
    while (breach()) Raise(breach());
    // Now that no wall can fall, anyone found inside must have passed through one.
    for (GameEntity wall : walls) MakeIndestructible(wall);
    muster();
    Watch(20);
    EXPECT_EQ(countInside(), 0);
    EXPECT_GT(std::ranges::count_if(host, &GameEntity::hasAttack), 10);
    EXPECT_THAT(watch.faults(), IsEmpty());
}

TEST_F(SiegeTest, APitchedBattleLooksRightAndEndsTheSameEveryTime) {
    const auto fight = [this] {
        Stage(Walls::Up);
        // The fixture's watch outlives a staging, so the second fight needs a fresh one.
        watch = {};
        Raise(FirstBuilding(BuildingType::Tower));
        MakeIndestructible(world().castleEntity());
        for (int i = 0; const auto& [name, kind] : catalog->units) {
            if (std::ranges::count(catalog->game.heroes, &kind) > 0) continue;
            // The counter i goes on across kinds, which spreads the units out: enemy 13 stands 9 +
            // 1 = 10 out and 2 - 5 = -3 aside.
            for (int copy = 0; copy < 3; ++copy, ++i) {
                if (kind.difficulty > 0) SpawnEnemy(kind, AtGate(9 + i % 4, i % 11 - 5));
                if (kind.difficulty == 0) SpawnSoldier(kind, AtGate(-3 - i % 3, i % 7 - 3));
            }
        }
        // The difference of the two points is the direction straight out of the gate, whichever
        // way the gate faces.
        game->Steer(AtGate(1) - AtGate(0));
        Watch(2.5f);
        game->LetGo();
        Watch(60);
        EXPECT_THAT(watch.faults(), IsEmpty());
        return HashBattle();
    };
    const std::uint64_t first = fight();
    // Equal hashes mean that nothing left over from the first battle, nor any chance, has changed
    // the second.
    EXPECT_EQ(fight(), first);
}

// For each map, the level with the most plots.
std::vector<int> FullestLevels() {
    std::map<std::string, const LevelLayout*> fullest;
    for (const LevelLayout& level : ShippedCatalog()->campaign.levels) {
        const LevelLayout*& best = fullest[level.map->name];
        // Levels without waves are passed over, and on a tie the earlier level stays, as only more
        // plots replace it.
        if (!level.waves.empty() && (!best || level.plots.size() > best->plots.size())) best = &level;
    }
    std::vector<int> ids;
    for (const auto& [map, level] : fullest) ids.push_back(level->id);
    return ids;
}

class StormTest : public FightTest, public testing::WithParamInterface<int> {};

TEST_P(StormTest, EveryKindFromEveryRoadFightsItsWayToTheCastle) {
    Stage(Walls::Up, GetParam());
    const GameEntity castle = world().castleEntity();
    MakeIndestructible(castle);
    // A dead hero cannot fight, which leaves the way to the castle to the marching enemies alone.
    hero().AddDeath({});
    catalog->game.gameOverDaley = 1e6f;

    std::vector<GameEntity> marching;
    for (const Road& road : level->map->roads) {
        for (int i = 0; const char* name : {"raider", "raider", "skirmisher", "poacher", "brute", "ram", "catapult"}) {
            // Steps of 50 degrees on a circle of radius 2 put the seven at 0 to 300 degrees, so no
            // two share a spot.
            const Vec2 spot = road.spawnPoint() + Heading(50.0f * static_cast<float>(i++)) * 2.0f;
            marching.push_back(SpawnEnemy(Kind(name, 100, 4), spot));
        }
    }
    const auto allHaveArrived = [&] {
        // This condition is run by the driver directly and not through Await, so it has to look
        // for faults itself.
        watch.Look();
        // Whoever has arrived makes room for the next.
        for (GameEntity enemy : marching) {
            if (enemy.hasAttack() && enemy.unit().target == castle) QueueHit(enemy, 100);
        }
        // An enemy just hit leaves the list in the same frame, and the march is over once the list
        // is empty.
        std::erase_if(marching, [](GameEntity enemy) { return enemy.hasDamage(); });
        return marching.empty();
    };
    EXPECT_TRUE(game->TryRunUntil(allHaveArrived, 150))
        << UnitSettingsOf(marching[0]).name << " is at " << ToString(PositionOf(marching[0]));
    EXPECT_THAT(watch.faults(), IsEmpty()) << level->map->name;
}

// The levels are chosen while tests are registered, before a fixture exists, and so come from the
// shipped catalog; each test is named after its level's id.
INSTANTIATE_TEST_SUITE_P(EveryMap, StormTest, testing::ValuesIn(FullestLevels()), testing::PrintToStringParamName());

}  // namespace
}  // namespace support
