/*
 * Spoils a copy of the game's content and checks what loading it then reports. The fixture owns
 * the copy: a test edits, writes or removes files there, and LoadError builds an Application on
 * the result and hands back the message of the ContentError that it throws. Where a test tries
 * several faults in a loop, it restores the files after each, since a fault left behind could be
 * reported in place of the next. Apart from these, one test compares the shipped files with the
 * list of required art, and needs no copy.
 */
#include <gmock/gmock.h>

#include "content/Application.h"
#include "content/art/RequiredArt.h"
#include "support/ContentCopy.h"

namespace support {
namespace {

using namespace content;
using testing::AllOf;
using testing::HasSubstr;

// GoogleTest makes a new fixture for each test, so every test starts with its own ContentCopy, and
// an edit that a test does not restore ends with it.
class SettingsLoaderTest : public testing::Test {
protected:
    // Gives the message of the fault, or "no error" when the Application is built to the end. Only
    // a ContentError is caught: any other exception leaves this method and fails the test, so a
    // crash in loading cannot pass for a reported fault.
    std::string LoadError() const {
        try {
            const Application application(std::make_shared<Catalog>(content.path()));
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    // Reads the file as it stands now, so it must be called after the edits and before Restore.
    // Lines count from 1, and the name must open the line with its colon right behind it: "plots"
    // finds "plots: {farm: west}" but not an indented "plots:". Without a match it gives 0.
    int LineOf(const std::string& file, std::string_view field) const {
        std::istringstream lines(content.Read(file));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number) {
            if (line.starts_with(fmt::format("{}:", field))) return number;
        }
        return 0;
    }

    ContentCopy content;
};

TEST_F(SettingsLoaderTest, AFaultIsReportedWithItsFileLineAndField) {
    struct Fault {
        std::string file, field, value, problem;
    };
    // The problem is only a fragment of the message, and may begin with the place inside the
    // value. In "[knight, wizard]" the knight is entry 0, so the wizard is blamed as "[1]".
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
        {"general_unlocks", "unitUnlocks", "[{unitSettings: marksman, cost: 40}, {unitSettings: paladin, cost: 0}]",
         "[1].cost: must be above 0"},
        {"hero_upgrades", "availableUpgrades", "[Luck]", "expected one of Attack"},
        {"general_upgrades", "maxLevel", "1000", "all of the time off"},
        {"endless_mode", "enemies", "[brute]", "difficulty 1"},
        {"endless_mode", "enemies", "[raider, pikeman]", "[1]: is not an enemy"},
        {"endless_mode", "levels", "[42, 46, 7]", "must be 42, 46, 45"},
        {"endless_mode", "rewards", "[]", "must end with a time above 0"},
        {"units/warlord", "health", "5000", "too many pips"},
        {"buildings/castle", "soldierProductionSettings", "[{unitSettings: captain, duration: 20}]", "must be 30"},
        {"buildings/lumber_mill", "buildCost", "{wood: 1}", "cost only gold"},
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
        // For goldPerStar set to -1 the message must hold "settings/game.yaml:", the line that
        // SetField gave, then ": goldPerStar", and somewhere "must be from 0". The first part ends
        // at the field's name, which leaves room for a path such as ".iron" after it.
        EXPECT_THAT(LoadError(), AllOf(HasSubstr(fmt::format("{}:{}: {}", file, line, field)), HasSubstr(problem)));
        content.Restore(file);
    }
}

TEST_F(SettingsLoaderTest, TheFirstLevelMustHoldWhatTheTutorialPointsAt) {
    const int line = content.SetField("levels/01.yaml", "plots", "{farm: west}");
    EXPECT_THAT(LoadError(), AllOf(HasSubstr(fmt::format("01.yaml:{}: plots", line)), HasSubstr("one lumber_mill")));
}

TEST_F(SettingsLoaderTest, ALevelMustBeAbleToPayEachPriceThatItShows) {
    struct Edit {
        std::string file, field, value;
    };
    struct Case {
        std::string kind;
        std::vector<Edit> edits;
        // The level whose plots are blamed, and for what; none for a sound level.
        std::string level, problem;
    };
    // Three of the cases below end in this same complaint, differing only in the level that is
    // blamed.
    const std::string noStone =
        "the castle's upgrade needs 6 stone: the starting stock holds none, and no building "
        "that the level can pay for yields it";
    const Edit noMine{"levels/06.yaml", "plots", "{farm: field, lumber_mill: north_west, barracks: west}"};
    const Edit builtMine{"levels/06.yaml", "built", "{mine: north_east}"};
    // An archery range that yields the stone that it costs.
    const std::vector<Edit> quarry{
        {"settings/buildings/archery.yaml", "resourcesProductions", "[{production: {stone: 1}, time: 4}]"},
        {"settings/buildings/archery.yaml", "buildCost", "{gold: 6, wood: 7, stone: 2}"}};
    // The two cases about food differ in the stock. With 6 food the captain, who costs 6, can be
    // paid, so the paladin at 8 is the one blamed; with no food in the stock the captain already
    // fails.
    const Case cases[] = {
        {"nothing yields it", {noMine}, "levels/06.yaml", noStone},
        {"only an upgrade that costs it yields it",
         {{"settings/buildings/mine.yaml", "resourcesProductions",
           "[{production: {gold: 1}, time: 4}, {production: {stone: 2}, time: 4}]"}},
         "levels/01.yaml",
         noStone},
        {"only a building that costs it yields it",
         {quarry[0], quarry[1], {"levels/06.yaml", "plots", "{farm: field, lumber_mill: north_west, archery: west}"}},
         "levels/06.yaml",
         noStone},
        {"the stock holds less than a general costs",
         {{"levels/06.yaml", "plots", "{lumber_mill: north_west, mine: north_east, barracks: west}"}},
         "levels/06.yaml",
         "a paladin from the castle needs 8 food: the starting stock holds only 6, and no building"},
        {"the stock holds none of it",
         {{"settings/game.yaml", "startedResources", "{gold: 22, wood: 14}"},
          builtMine,
          {"levels/06.yaml", "plots", "{lumber_mill: north_west, barracks: west}"}},
         "levels/06.yaml",
         "a captain from the castle needs 6 food: the starting stock holds none, and no building"},
        {"a mine that stands", {noMine, builtMine}, "", ""},
        {"a quarry that stands needs no stone to be built",
         {quarry[0],
          quarry[1],
          {"levels/06.yaml", "plots", "{farm: field, lumber_mill: north_west}"},
          {"levels/06.yaml", "built", "{archery: west}"}},
         "",
         ""},
    };
    for (const auto& [kind, edits, level, problem] : cases) {
        for (const auto& [file, field, value] : edits) content.SetField(file, field, value);
        if (level.empty()) {
            EXPECT_EQ(LoadError(), "no error") << kind;
        } else {
            // The line is looked up in the edited copy rather than taken from SetField, because
            // the blamed level need not be the edited file: the mine's changed production is
            // blamed on levels/01.yaml.
            EXPECT_THAT(LoadError(), HasSubstr(fmt::format("{}:{}: plots: {}", level, LineOf(level, "plots"), problem)))
                << kind;
        }
        // A file edited twice, as the archery's settings are, is restored twice, so Restore must
        // bear being repeated.
        for (const Edit& edit : edits) content.Restore(edit.file);
    }
}

TEST_F(SettingsLoaderTest, AMissingFileIsNamed) {
    for (const std::string file : {"settings/buildings/mine.yaml", "models/scenery/ash_reeds.glb", "icons/trophy.svg",
                                   "effects/collapse.yaml", "audio/win.ogg"}) {
        std::filesystem::remove(content.path() / file);
        EXPECT_THAT(LoadError(), HasSubstr(file + ": the file is missing"));
        content.Restore(file);
    }
    // A missing model of a unit is blamed on the settings that refer to it, with the field's name,
    // and not on the model's own path alone as above.
    std::filesystem::remove(content.path() / "models/units/ram.glb");
    EXPECT_THAT(LoadError(),
                AllOf(HasSubstr("ram.yaml:"), HasSubstr("assetReference: models/units/ram.glb is missing")));
}

TEST_F(SettingsLoaderTest, ABrokenFileThatASceneNeedsEndsTheGameByName) {
    std::filesystem::remove(content.path() / "audio/music_battle.ogg");
    content.Write("audio/music_battle.ogg", "not a sound");
    // Built outside the expectation, since a sound that cannot be decoded must not stop the
    // construction: the error is due only at the first step, and an earlier one would fail the
    // test.
    Application application(std::make_shared<Catalog>(content.path()), {}, Scenes::kLevel);
    EXPECT_THAT([&] { application.engine().Step(0); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("music_battle.ogg")));
}

TEST(RequiredArtTest, ListsEveryShippedModelAndIcon) {
    const std::vector<std::string> required = RequiredArt(*ShippedCatalog());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssets())) {
        const std::filesystem::path file = entry.path().lexically_relative(ShippedAssets());
        if (file.extension() != ".glb" && file.extension() != ".svg") continue;
        // Exactly one, so a file listed twice fails as well as one left out. The check runs from
        // the disk to the list, and does not notice a listed file that is absent from the disk.
        EXPECT_EQ(std::ranges::count(required, file.string()), 1) << file << " is unused, or not in RequiredArt.cpp";
    }
}

TEST_F(SettingsLoaderTest, AFileOverridesItsTemplatesWholeFieldsAtATime) {
    content.Write("settings/buildings/templates/hut.yaml",
                  "buildCost: {gold: 1, wood: 2}\n"
                  "structure: [3, 4]\n"
                  "resourcesProductions: [{production: {stone: 1}, time: 4}]\n");
    // Replaces the mine's whole file, so whatever it does not name comes from the hut. Its
    // buildCost takes the place of the hut's entirely: the result is 5 wood, without the hut's 1
    // gold, while the structure stays 3, 4.
    content.Write("settings/buildings/mine.yaml", "template: hut\nbuildCost: {wood: 5}\n");
    const Catalog catalog(content.path());
    EXPECT_EQ(catalog.building(BuildingType::Mine).buildCost, Resources{.wood = 5});
    EXPECT_EQ(catalog.building(BuildingType::Mine).structure, (std::vector{3, 4}));

    // The hut now names itself as its template, a chain without an end, which must be reported
    // rather than followed forever.
    content.SetField("settings/buildings/templates/hut.yaml", "template", "hut");
    EXPECT_THAT(LoadError(), HasSubstr("circle"));
}

}  // namespace
}  // namespace support
