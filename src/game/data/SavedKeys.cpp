/*
 * Builds the keys under which progress is saved, and reads indices and volumes back within their
 * bounds. The builders put an id or an enumerator's name into a fixed pattern, so a changed
 * pattern would no longer find what was saved under the old one.
 */
#include "game/data/SavedKeys.h"

#include "engine/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace Game::SavedKeys {

std::string HeroBought(int heroId) {
    return fmt::format("heroBoughtId_{}", heroId);
}

std::string GeneralBought(int generalId) {
    return fmt::format("generalBoughtId_{}", generalId);
}

std::string FlagBought(int flagId) {
    return fmt::format("flagBoughtId_{}", flagId);
}

std::string HeroUpgrade(int heroId, UpgradeType type) {
    return fmt::format("HeroUpgrade_{}_{}", heroId, NameOf(type));
}

std::string GeneralUpgrade(int generalId, UpgradeType type) {
    return fmt::format("GeneralUpgrade_{}_{}", generalId, NameOf(type));
}

std::string LevelResult(int levelId) {
    return fmt::format("levelResult_{}", levelId);
}

std::string TakenReward(int slot) {
    return fmt::format("takenReward_{}", slot);
}

// The whole key is lowered: UnitProduction gives tutorial_unitproduction. The letters pass as
// unsigned char because std::tolower is undefined for most negative values.
std::string Tutorial(TutorialStep step) {
    auto key = fmt::format("tutorial_{}", NameOf(step));
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

std::string EndlessReward(int threshold) {
    return fmt::format("EndlessReward_{}", threshold);
}

// An id out of range falls back to 0, not to the nearest one: with a count of 4, both 5 and -1
// give 0. A count of 0 gives 0 as well, which is then no valid index.
int ReadIndex(std::string_view key, std::size_t count) {
    const int id = engine::Preferences::current().GetInt(key);
    return id >= 0 && std::cmp_less(id, count) ? id : 0;
}

float ReadVolume(std::string_view key) {
    return std::clamp(engine::Preferences::current().GetFloat(key, 1), 0.0f, 1.0f);
}

}  // namespace Game::SavedKeys
