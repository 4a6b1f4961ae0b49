/*
 * Writes small English and German caption files, loads them and checks which language is shown and
 * how a faulty translation is reported. English is the reference by which the keys and arguments
 * of the other language are judged.
 */
#include "engine/localization/Localization.h"

#include "engine/EngineTest.h"
#include "engine/assets/DataNode.h"
#include "engine/localization/LocalizedString.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

class LocalizationTest : public EngineTest {
protected:
    std::vector<Locale> LoadWithGerman(const std::string& german) {
        folder.Write("en/menu.yaml", "language_name: English\nlevel: Level {0}\n");
        folder.Write("de/menu.yaml", "language_name: Deutsch\n" + german);
        return LoadLocales(folder.path());
    }

    support::TemporaryFolder folder;
};

TEST_F(LocalizationTest, TheChosenLanguageOutranksThePreferredOne) {
    const auto locales = LoadWithGerman("level: Stufe {0}");
    const LocalizedString level{"level"};
    auto& localization = Localization::current();

    // There is no French locale, so English steps in.
    localization.Initialize(locales, "fr");
    EXPECT_EQ(level.Get(3), "Level 3");
    localization.Initialize(locales, "de");
    EXPECT_EQ(level.Get(3), "Stufe 3");

    localization.Select("en");
    // The selection made before outlives a new start that prefers German.
    localization.Initialize(locales, "de");
    EXPECT_EQ(level.Get(3), "Level 3");
}

TEST_F(LocalizationTest, AFaultyTranslationIsNamedByFileLineAndKey) {
    // A missing caption is reported at its English line, as the German file has none to point to.
    // The unclosed brace pins down only the place.
    const std::pair<const char*, const char*> cases[] = {
        {"", "en/menu.yaml:2: level: has no translation in \"de\""},
        {"level: Stufe", "de/menu.yaml:2: level: its arguments differ"},
        {"level: Stufe {0", "de/menu.yaml:2: level: "},
        {"level: Stufe {0}\nlevle: Stufe", "de/menu.yaml:3: levle: there is no such English caption"},
    };
    for (const auto& [german, error] : cases) {
        EXPECT_THAT([&] { LoadWithGerman(german); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(error)));
    }
}

}  // namespace
}  // namespace engine
