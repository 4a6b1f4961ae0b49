/*
 * Checks the waves generated for the endless mode: what a budget buys, when a wave starts and
 * where it spawns.
 */
#include "game/managers/EndlessWaves.h"

#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "game/settings/UnitSettings.h"

namespace Game {
namespace {

class EndlessWavesTest : public testing::Test {
protected:
    EnemyWave Wave(int number) { return GenerateEndlessWave(settings, number, points, random); }

    std::string Tally(int number) {
        std::string text;
        for (const auto& units : Wave(number).units) text += units.unitSettings->name + std::to_string(units.count);
        return text;
    }

    UnitSettings a{.name = "A", .difficulty = 1};
    UnitSettings b{.name = "B", .difficulty = 2};
    UnitSettings c{.name = "C", .difficulty = 5};
    EndlessModeSettings settings{
        .enemies = {&a, &b, &c}, .startDifficulty = 20, .addDifficultyPerWave = 4, .waveDelay = 30};
    SceneObject north{"North"};
    SceneObject south{"South"};
    std::vector<Handle<SceneObject>> points{north, south};
    RandomStream random{1};
};

TEST_F(EndlessWavesTest, TheBudgetBuysTheHardestKindsThatAQuarterOfItAllows) {
    // A kind fits if its difficulty is at most a quarter of what is left, rounded up. From 20, one
    // C leaves 15, six B leave 3, and three A spend the rest. Wave 1 starts from 24.
    EXPECT_EQ(Tally(0), "C1B6A3");
    EXPECT_EQ(Tally(1), "C2B5A4");
    // The start is (3 + 1) * 30, and the two points take turns by wave number.
    EXPECT_EQ(Wave(3).startTime, 120);
    EXPECT_EQ(Wave(3).spawnPoint, points[1]);
    EXPECT_EQ(Wave(4).spawnPoint, points[0]);
}

TEST_F(EndlessWavesTest, GenerationEndsWhenNothingFitsTheBudget) {
    settings.enemies = {&b};
    // Eight B leave 4, whose quarter is 1, so the rest stays unspent.
    EXPECT_EQ(Tally(0), "B8");
    settings.startDifficulty = -1;
    EXPECT_EQ(Tally(0), "");
}

}  // namespace
}  // namespace Game
