/*
 * Fills the current preference store with made-up progress. One writer builds a consistent save
 * from the catalog's counts; the other walks a list of keys and puts unsuitable values under some
 * of them. Neither clears the store first, so keys they pass over keep what they had, and a later
 * write to the same key replaces the earlier one.
 */
#include "playtest/abuse/Saves.h"

#include <climits>
#include <limits>

#include "engine/storage/Preferences.h"
#include "game/data/Campaign.h"
#include "game/data/SavedKeys.h"

namespace playtest {

using namespace content;

namespace {

int CountOf(const auto& list) {
    return static_cast<int>(list.size());
}

// Numbered keys follow the catalog's counts, with ids from 0. A new kind of saved key has to be
// added here, or hostile saves will never touch it. The order is fixed, which keeps a save
// repeatable from its seed.
std::vector<std::string> AllKeys(const Catalog& catalog) {
    using namespace SavedKeys;
    std::vector<std::string> keys;
    for (const std::string_view key :
         {kCoins, kDiamonds, kSelectedHero, kSelectedGeneral, kFlagId, kLastLevel, kLastChapter, kLastRewardDate,
          kLastRewardId, kBestResult, kRateShown, kSoundsVolume, kMusicVolume, kLanguages}) {
        keys.emplace_back(key);
    }
    const auto addNumbered = [&keys](int count, auto key) {
        for (int i = 0; i < count; ++i) keys.push_back(key(i));
    };
    const GameSettings& game = catalog.game;
    addNumbered(CountOf(game.heroes), HeroBought);
    addNumbered(CountOf(game.generals), GeneralBought);
    addNumbered(CountOf(game.flagsSettings.flags), FlagBought);
    addNumbered(CountOf(game.levels), LevelResult);
    addNumbered(CountOf(game.levels), TakenReward);
    addNumbered(CountOf(catalog.endlessMode.rewards), EndlessReward);
    addNumbered(CountOf(Names<TutorialStep>()), [](int step) { return Tutorial(static_cast<TutorialStep>(step)); });
    // Each upgrade type is paired with each hero and each general: 3 types and 4 heroes would give
    // 12 keys.
    for (int i = 0; i < CountOf(Names<UpgradeType>()); ++i) {
        const auto type = static_cast<UpgradeType>(i);
        addNumbered(CountOf(game.heroes), [type](int id) { return HeroUpgrade(id, type); });
        addNumbered(CountOf(game.generals), [type](int id) { return GeneralUpgrade(id, type); });
    }
    return keys;
}

// The type is drawn without regard to the key, so a number may land where a date is read. The
// second roll happens only when the first fails: 0.6 integers, 0.2 floats, 0.2 texts.
void WriteHostileValue(std::string_view key, RandomStream& random) {
    using Limits = std::numeric_limits<float>;
    static constexpr int kInts[] = {INT_MIN, INT_MIN + 1, -1000, -2, -1, 1, 4, 5, 49, 50, 1000, INT_MAX - 1, INT_MAX};
    static constexpr float kFloats[] = {
        -1, 2, Limits::max(), Limits::lowest(), Limits::infinity(), Limits::quiet_NaN()};
    static constexpr std::string_view kTexts[] = {
        "",           "12",       "13/45/2030", "02/30/2031", "12/31/9999",
        "00/00/0000", "-1/-1/-1", "\xff\xfe",   "{0}",        "99999999999/1/1"};
    Preferences& store = Preferences::current();
    if (random.Chance(0.6f)) return store.SetInt(key, random.Pick(kInts));
    if (random.Chance(0.5f)) return store.SetFloat(key, random.Pick(kFloats));
    store.SetString(key, random.Pick(kTexts));
}

}  // namespace

void WriteAdvancedSave(const Catalog& catalog, RandomStream& random) {
    Preferences& store = Preferences::current();
    const int levelCount = CountOf(catalog.game.levels);
    // Drawing past the end and clamping makes a finished campaign common. With 20 levels the draw
    // is 1 to 29, and the ten draws from 20 up all mean 20 levels won.
    const int won = std::min(random.Range(1, levelCount + 10), levelCount);
    for (int id = 0; id < won; ++id) store.SetInt(SavedKeys::LevelResult(id), random.Range(1, 4));
    // Ids start at 0, so this is one above the last id given a result, and equals the level count
    // when all are won.
    store.SetInt(SavedKeys::kLastLevel, won);
    store.SetInt(SavedKeys::kLastChapter, Game::Campaign::ChapterOf(won));
    store.SetInt(SavedKeys::kCoins, random.Range(0, 5000));
    store.SetInt(SavedKeys::kDiamonds, random.Range(0, 300));

    // The same index is marked as bought and as selected, so the selection is always something the
    // player owns. The general below follows the same rule.
    const int hero = random.Range(0, CountOf(catalog.game.heroes));
    store.SetInt(SavedKeys::HeroBought(hero), 1);
    store.SetInt(SavedKeys::kSelectedHero, hero);
    const int general = random.Range(0, CountOf(catalog.game.generals));
    store.SetInt(SavedKeys::GeneralBought(general), 1);
    store.SetInt(SavedKeys::kSelectedGeneral, general);
}

void WriteHostileSave(const Catalog& catalog, RandomStream& random, float chance) {
    for (const std::string& key : AllKeys(catalog)) {
        // Each key has its own roll, so the chance sets the expected share of keys spoilt, not an
        // exact number.
        if (random.Chance(chance)) WriteHostileValue(key, random);
    }
}

}  // namespace playtest
