#include <gmock/gmock.h>

#include "content/Application.h"
#include "support/ContentCopy.h"

namespace support {
namespace {

using namespace content;
using testing::AllOf;
using testing::HasSubstr;

class SettingsLoaderTest : public testing::Test {
protected:
    std::string LoadError() const {
        try {
            const Application application(std::make_shared<Catalog>(content.path()));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    ContentCopy content;
};

TEST_F(SettingsLoaderTest, AFaultIsReportedWithItsFileLineAndField) {
    struct Fault {
        std::string file, field, value, problem;
    };
    const Fault faults[] = {
        {"game", "maxSoldierCount", "5", "unknown field"},
        {"game", "startedResources", "{gold: 1, iron: 2}", ".iron: unknown field"},
        {"game", "goldPerStar", "plenty", "whole number"},
        {"game", "goldPerStar", "-1", "must be from 0"},
        {"game", "heroes", "[knight, wizard]", "[1]: there is no unit \"wizard\""},
        {"game", "generals", "[knight]", "is not a general"},
        {"game", "healSound", "gong", "gong.ogg"},
        {"game", "bannerAsset", "props/maypole", "nothing has the address"},
        {"game", "gameOverDaley", "0.5", "at least 1"},
        {"flags", "texture", "icons/pennants.svg", "pennants.svg"},
        {"hero_unlocks", "unitUnlocks", "[]", "must price every card"},
        {"hero_upgrades", "availableUpgrades", "[Luck]", "expected one of Attack"},
        {"general_upgrades", "maxLevel", "1000", "all of the time off"},
        {"endless_mode", "enemies", "[brute]", "difficulty 1"},
        {"units/raider", "template", "ghost", "no template"},
        {"units/raider", "hitTime", "60", "at most attackDuration"},
        {"units/poacher", "findTargetRange", "99", "presses against a wall"},
        {"units/knight", "speedUpgradeMultiplier", "0.5", "whole number"},
        {"buildings/farm", "structure", "[10]", "two numbers"},
        {"buildings/farm", "resourcesProductions", "[{production: {food: 1}}]", "[0].time: is missing"},
        {"game", "startedResources", "{gold: 1}", "cover a farm and a lumber mill"},
        {"buildings/castle", "upgradeCost", "{gold: 5}", "cost stone and no food"},
        {"buildings/mine", "buildCost", "{stone: 1}", "cost no stone"},
        {"tutorial", "lastEnemyWave", "{spawnDelay: 1, units: {raider: 1, brute: 2}}", "largest entry"},
        {"tutorial", "productionSoldiersCount", "99", "must be from 1"},
    };
    for (const auto& [name, field, value, problem] : faults) {
        const std::string file = fmt::format("settings/{}.yaml", name);
        const int line = content.SetField(file, field, value);
        EXPECT_THAT(LoadError(), AllOf(HasSubstr(fmt::format("{}:{}: {}", file, line, field)), HasSubstr(problem)));
        content.Restore(file);
    }
}

TEST_F(SettingsLoaderTest, TheFirstLevelMustHoldWhatTheTutorialPointsAt) {
    const int line = content.SetField("levels/01.yaml", "plots", "{farm: west}");
    EXPECT_THAT(LoadError(), AllOf(HasSubstr(fmt::format("01.yaml:{}: plots", line)), HasSubstr("one lumber_mill")));
}

TEST_F(SettingsLoaderTest, AMissingFileIsNamed) {
    std::filesystem::remove(content.path() / "settings/buildings/mine.yaml");
    EXPECT_THAT(LoadError(), HasSubstr("buildings/mine.yaml: the file is missing"));
    std::filesystem::remove(content.path() / "models/units/ram.glb");
    EXPECT_THAT(LoadError(),
                AllOf(HasSubstr("ram.yaml:"), HasSubstr("assetReference: models/units/ram.glb is missing")));
}

TEST_F(SettingsLoaderTest, AFileOverridesItsTemplatesWholeFieldsAtATime) {
    content.Write("settings/buildings/templates/hut.yaml", "buildCost: {gold: 1, wood: 2}\nstructure: [3, 4]\n");
    content.Write("settings/buildings/mine.yaml", "template: hut\nbuildCost: {wood: 5}\n");
    const Catalog catalog(content.path());
    EXPECT_EQ(catalog.building(BuildingType::Mine).buildCost, Resources{.wood = 5});
    EXPECT_EQ(catalog.building(BuildingType::Mine).structure, (std::vector{3, 4}));

    content.SetField("settings/buildings/templates/hut.yaml", "template", "hut");
    EXPECT_THAT(LoadError(), HasSubstr("circle"));
}

}  // namespace
}  // namespace support
