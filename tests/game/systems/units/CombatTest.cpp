/*
 * Stages small fights before the gate and checks blows, projectiles, deaths, targeting and
 * animation one at a time. Most tests place units by hand, wait on a condition that marks the
 * moment of interest, and compare health or state right then. Settings are changed in the shared
 * catalog or in a test's own copy of a unit kind, to rule out other outcomes.
 */
#include "engine/core/Clock.h"
#include "engine/render/AnimationController.h"
#include "game/systems/units/FightTest.h"
#include "game/utils/Hits.h"

namespace support {
namespace {

class CombatTest : public FightTest {
protected:
    CombatTest() { Stage(Walls::Down); }

    static int Count(ecs::Matcher kind) { return world().GetGroup(kind).count(); }

    void Loose(Vec3 from, Vec3 at, int damage) {
        // The arrow is aimed at a point, not at a unit, so whoever matters is decided where it
        // lands.
        CreateShownEntity(world(), {"projectiles/arrow"}, from).AddArrow({.target = at, .damage = damage, .speed = 20});
    }
};

TEST_F(CombatTest, TheHeroStrikesTheNearestEnemyInFrontOfIt) {
    UnitSettings& knight = catalog->units.at(UnitSettingsOf(hero()).name);
    knight.attackAngle = 45;
    knight.attackRange = knight.hitRange = 3;
    ObjectOf(hero())->setForward(kRight);
    // From the origin the three are 1.5, 3.54 and 2.35 away: the closest is behind the hero and
    // the next in front is the one to be hit.
    const GameEntity behind = SpawnEnemy(Dummy(), {-1.5f, 0});
    const GameEntity far = SpawnEnemy(Dummy(), {3.5f, 0.5f});
    const GameEntity near = SpawnEnemy(Dummy(), {2.3f, -0.5f});

    Await([&] { return near.unit().health < 100; });
    EXPECT_EQ(near.unit().health, 100 - knight.damage);
    // Both began with 100, so a sum of 200 shows that neither was touched.
    EXPECT_EQ(far.unit().health + behind.unit().health, 200);
    EXPECT_EQ(Count(GameMatcher::HitEffect), 1);
}

TEST_F(CombatTest, ABlowMissesATargetThatHasSteppedAway) {
    const GameEntity raider = SpawnEnemy(Kind("raider"), {0, 2});
    Await([&] { return raider.hasAttack(); });
    const int health = hero().unit().health;
    // Moved once the attack has begun but before its hit time, so the blow is already under way
    // when its target leaves.
    Put(hero(), AtGate(2));
    // Waits until the hit time is past or the attack is over; checking earlier would prove
    // nothing.
    Await([&] { return !raider.hasAttack() || raider.attack().timer > raider.attack().hitTime; });
    EXPECT_EQ(hero().unit().health, health);
}

TEST_F(CombatTest, ABlowBreaksOffAnAttackButAProjectileDoesNot) {
    UnitSettings& slow = Kind("raider");
    // With the hit a minute away, the attack can neither land nor run out by itself during the
    // test.
    slow.attackDuration = slow.hitTime = 60;
    const GameEntity raider = SpawnEnemy(slow, {0, 2});
    // Facing away keeps the hero from striking, so that the first damage is the arrow's: 100 - 7 =
    // 93.
    ObjectOf(hero())->setForward(-kForward);
    Await([&] { return raider.hasAttack(); });

    Loose({5, 0, 2}, PositionOf(raider), 7);
    Await([&] { return raider.unit().health == 93; });
    EXPECT_TRUE(raider.hasAttack());

    ObjectOf(hero())->setForward(kForward);
    Await([&] { return raider.unit().health < 93; });
    EXPECT_FALSE(raider.hasAttack());
}

TEST_F(CombatTest, AProjectileHitsWhoeverIsWhereItLandsEvenWhileTimeStands) {
    const int health = hero().unit().health;
    // This arrow lands one unit beside the hero, and its 100 damage would show at once if it
    // counted.
    Loose({5, 0, 0}, PositionOf(hero()) + kRight, 100);
    Loose({5, 0, 0}, PositionOf(hero()), 1);
    Loose({-5, 0, 0}, PositionOf(hero()), 2);
    Await([&] { return hero().unit().health < health; });
    // Checked in the frame of the first loss, so the arrows of 1 and 2 must land together, and
    // they share one hit effect.
    EXPECT_EQ(hero().unit().health, health - 3);
    EXPECT_EQ(Count(GameMatcher::HitEffect), 1);

    game->Tap("Pause");
    game->Step(2);
    // It starts on its target, so it has no way to travel while the pause holds the time step at
    // 0. Its 4 brings the total loss to 3 + 4 = 7.
    Loose(PositionOf(hero()), PositionOf(hero()), 4);
    Await([&] { return Count(GameMatcher::Arrow) == 0; });
    EXPECT_EQ(DeltaTime(), 0);
    EXPECT_EQ(hero().unit().health, health - 7);
}

TEST_F(CombatTest, TheDeadDropCoinsOnceAndOnlyTheHerosBodyStays) {
    UnitSettings& rich = Dummy(5);
    rich.droppingResources = {.gold = 7};
    const GameEntity enemy = SpawnEnemy(rich, AtGate(8));
    // Puts the defeat off beyond the test, so that the hero's death does not end the five seconds
    // run below.
    catalog->game.gameOverDaley = 1e6f;
    Await([&] { return enemy.isInited(); });
    // The two hits add up to exactly the enemy's 5 health, and landing together they must cause
    // one death and one drop.
    QueueHit(enemy, 2);
    QueueHit(enemy, 3);
    // The next hit of 1 would overflow a plain int sum with this one; health must still end at 0.
    QueueHit(hero(), std::numeric_limits<int>::max());
    QueueHit(hero(), 1);

    game->Run(5);
    EXPECT_FALSE(enemy);
    EXPECT_THAT(Count(GameMatcher::Resource), testing::AllOf(testing::Ge(3), testing::Le(7)));
    EXPECT_TRUE(hero().hasDeath() && IsDisplaying(hero()));
    EXPECT_EQ(hero().unit().health, 0);
}

TEST_F(CombatTest, TheWholeOfALastBlowCountsAgainstTheCastle) {
    const GameEntity castle = world().castleEntity();
    QueueHit(castle, 3 * castle.building().structureMax);
    game->Step();
    // Damage is counted in whole castles: 3 * structureMax gives 3, although the structure could
    // lose only one.
    EXPECT_EQ(world().level().castleDamage, 3);
    EXPECT_FALSE(castle.isConstructed());
    EXPECT_EQ(ControllerOf(castle).level(), BuildingLevel::NotConstructed);
    EXPECT_EQ(castle.building().destructedCount, 1);
}

TEST_F(CombatTest, ATowerLeadsAWalkingEnemyAndSparesOneThatIsTooNear) {
    const GameEntity tower = FirstBuilding(BuildingType::Tower);
    BuildingAttackSettings& weapon = catalog->buildings.at(BuildingType::Tower).buildingAttackSettings.at(0);
    // The dummy below stands 2.5 from the tower, inside this minimum, while the range of 60 leaves
    // the walker plenty of road to be hit on.
    weapon.attackMinRange = 4;
    weapon.attackRange = 60;
    Raise(tower);

    const GameEntity near = SpawnEnemy(Dummy(), OnGround(ControllerOf(tower).object().position()) + Vec2(2.5f, 0));
    const GameEntity walker = SpawnEnemy(Kind("raider"), level->map->roads[0].spawnPoint());
    Await([&] { return walker.unit().health < 100; }, 20);
    // Still walking when hit, so a shot at the place it had when the arrow left would have missed.
    EXPECT_GT(glm::length(AgentOf(walker).velocity()), 1);
    EXPECT_EQ(near.unit().health, 100);
}

TEST_F(CombatTest, SoldiersFollowTheHeroAndStepOutOfItsWay) {
    const GameEntity soldier = SpawnSoldier(Kind("swordsman"), AtGate(8));
    const auto distance = [&] { return glm::distance(PositionOf(soldier), PositionOf(hero())); };
    game->Run(10);
    EXPECT_LT(distance(), catalog->game.soldiersFollowingDistance + 0.2f);
    EXPECT_EQ(AgentOf(soldier).velocity(), Vec3(0));

    // Setting the hero down 1.4 away forces the soldier to give way, as it must end up more than
    // 1.5 off.
    Put(hero(), OnGround(PositionOf(soldier)) + Vec2(1.4f, 0));
    game->Run(2);
    EXPECT_GT(distance(), 1.5f);
    EXPECT_EQ(soldier.unit().target, hero());
}

TEST_F(CombatTest, ASoldierMadeOnTheHerosSpotStepsAsideAndThenFollowsAndFights) {
    const GameEntity soldier = SpawnSoldier(Kind("swordsman"), OnGround(PositionOf(hero())));
    Await([&] { return soldier.isInited(); });
    // On exactly the same point there is no direction leading away from the hero, which is the
    // hard case for stepping aside.
    ObjectOf(soldier)->setPosition(PositionOf(hero()));
    game->Run(3);
    EXPECT_EQ(soldier.unit().target, hero());
    EXPECT_GT(glm::distance(PositionOf(soldier), PositionOf(hero())), 1.5f);

    const GameEntity raider = SpawnEnemy(Dummy(), OnGround(PositionOf(soldier)) + Vec2(0, 3));
    Await([&] { return soldier.hasAttack(); });
    EXPECT_EQ(soldier.unit().target, raider);
}

TEST_F(CombatTest, ABannerTakesTheHerosPlaceAsTheTargetOfASoldierEvenMidAttack) {
    const GameEntity soldier = SpawnSoldier(Kind("swordsman"), AtGate(-6));
    Await([&] { return soldier.isInited(); });
    game->Step(2);
    ASSERT_EQ(soldier.unit().target, hero());

    // An attack that lasts a minute is sure to be still running when the banner appears.
    soldier.AddAttack({.duration = 60, .hitTime = 60});
    game->Tap("BannerToggle");
    const GameGroup banners = world().GetGroup(GameMatcher::Banner);
    Await([&] { return !banners.empty() && banners.first().isInited(); });
    game->Step();
    EXPECT_EQ(soldier.unit().target, banners.first());
    EXPECT_TRUE(soldier.hasAttack());
}

TEST_F(CombatTest, AUnitIsSeenToWalkWindUpStrikeFlinchAndDie) {
    const GameEntity raider = SpawnEnemy(Kind("raider"), {0, -6});
    ObjectOf(hero())->setForward(kForward);
    // The hero faces away from the raider and strikes only within a narrow angle, so it does not
    // interrupt the attack being observed.
    catalog->units.at(UnitSettingsOf(hero()).name).attackAngle = 10;
    // Looks at both animation layers, since a unit can show a different state on each; false until
    // the animator exists.
    const auto shows = [&](const char* state) {
        if (!raider.hasAnimator()) return false;
        return raider.animator().animator->state(0) == state || raider.animator().animator->state(1) == state;
    };
    const int health = hero().unit().health;

    Await([&] { return shows("walk"); });
    Await([&] { return hero().unit().health < health; });
    // The blow lands where winding up passes into recovering, so either state may show in that
    // frame.
    EXPECT_TRUE(shows("windUp") || shows("recover"));
    Await([&] { return shows("recover"); }, 0.1f);
    Await([&] { return !raider.hasAttack(); });
    QueueHit(raider, 1);
    Await([&] { return shows("flinch"); }, 0.1f);
    QueueHit(raider, 100);
    // One layer has to show the death while the other is back at rest.
    Await([&] { return shows("death") && shows("ready"); }, 0.1f);
}

}  // namespace
}  // namespace support
