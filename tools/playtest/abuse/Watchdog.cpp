/*
 * Checks the running game for broken rules and throws at the first one it finds. Check is meant to
 * run once a frame, because the length of a transition is counted in calls. Errors announced
 * beforehand through ExpectFailedLoad are let through when the log is read.
 */
#include "playtest/abuse/Watchdog.h"

#include "engine/core/Clock.h"
#include "game/managers/LevelManager.h"
#include "game/utils/ShownObjects.h"

namespace playtest {

using namespace support;

namespace {

constexpr int kLongestTransition = 90;  // frames

void Require(bool holds, std::string_view failure) {
    if (!holds) throw std::runtime_error(std::string(failure));
}

// In a level, settled means that the hero is inited and nobody is leaving. Any scene other than
// the level and the main menu counts as a transition.
bool IsSettled() {
    if (GameDriver::scene() != Scenes::kLevel) return GameDriver::scene() == Scenes::kMainMenu;
    return GameDriver::world().heroEntity().isInited() && !LevelManager::instance->leaving();
}

}  // namespace

// The text must equal the logged error exactly. It stays expected for the watchdog's lifetime,
// however often it is logged.
void Watchdog::ExpectFailedLoad(const AssetReference& reference) {
    _expectedErrors.insert(
        fmt::format("[AddressableAssetSystem] Error asset loading: '{}'", reference.subObjectName()));
}

void Watchdog::Check() {
    CheckLog();
    CheckStock();
    CheckUnits();
    CheckTransitions();
}

void Watchdog::CheckLog() {
    for (const std::string& error : _game.TakeErrors()) {
        Require(_expectedErrors.contains(error) || error.starts_with("[Ads]"), "An error was logged: " + error);
    }
}

// The wallet reports an overdraft itself, as an error.
void Watchdog::CheckStock() {
    if (!LevelManager::instance) return;
    Require(LevelManager::instance->levelData().IsResourcesEnough({}), "The level's stock went below zero.");
}

void Watchdog::CheckUnits() {
    for (GameEntity unit : GameDriver::world().GetGroup(Shown(GameMatcher::Unit))) {
        // One NaN or infinite coordinate makes the length non-finite too, so a single test covers
        // them all.
        Require(std::isfinite(glm::length(PositionOf(unit))), "A unit's position is not a number.");
    }
}

void Watchdog::CheckTransitions() {
    // A single settled frame resets the count; the 90th unsettled one in a row fails.
    _framesInTransition = IsSettled() ? 0 : _framesInTransition + 1;
    Require(_framesInTransition < kLongestTransition, "A transition does not end.");
    Require(GameDriver::scene() != Scenes::kMainMenu || Clock::current().timeScale() == 1, "The menu's clock stands.");
}

}  // namespace playtest
