/*
 * Follows each living unit from frame to frame and notes the first fault seen in it. Look compares
 * the unit with its record, has Follow bring the record up to date, and then has FaultOf judge it.
 * Stalls are left to the StallWatch, whose findings are added when the faults are asked for.
 */
#include "support/BattleWatch.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/navigation/Navigation.h"
#include "game/utils/Fighters.h"

namespace support {
namespace {

constexpr float kLongestStep = 0.75f;
constexpr float kSharpTurnDegrees = 4;

bool HasFoe(GameEntity unit) {
    const GameEntity target = unit.unit().target;
    return !unit.hasHero() && target && !target.hasDeath() && !target.isBanner() && target.isEnemy() != unit.isEnemy();
}

// Only an unbroken stretch counts: one frame without the condition starts the time again from 0.
void CountWhile(bool condition, float& seconds) {
    seconds = condition ? seconds + DeltaTime() : 0;
}

}  // namespace

std::vector<std::string> BattleWatch::faults() const {
    std::vector<std::string> all = _faults;
    for (const std::string& stall : _stallWatch.stalls()) all.push_back(stall + " is stuck");
    return all;
}

void BattleWatch::Look() {
    _stallWatch.Look();
    for (GameEntity unit : GameDriver::world().GetGroup(kLivingUnits)) {
        const auto [entry, isNew] = _records.try_emplace(ObjectOf(unit)->lifetime().id());
        Record& record = entry->second;
        // Must be measured before Follow overwrites the old position. A new record has no earlier
        // position, so a unit's first frame is no leap.
        const bool leapt = !isNew && glm::length(Flat(PositionOf(unit) - record.position)) > kLongestStep;
        Follow(unit, record);

        const char* fault = leapt ? "leaps" : FaultOf(record);
        // The flag is set only when there is a fault, and from then on silences the unit.
        if (!fault || std::exchange(record.isReported, true)) continue;
        _faults.push_back(fmt::format("{} {} at {} in frame {}", UnitSettingsOf(unit).name, fault,
                                      ToString(record.position), Clock::current().frame()));
    }
}

void BattleWatch::Follow(GameEntity unit, Record& record) {
    record.position = PositionOf(unit);
    const float turn = SignedAngle(record.forward, ObjectOf(unit)->forward(), kUp);
    // The product is negative when the turn changes sides: 5 degrees after -4 gives -20, past the
    // limit of -16.
    const bool reverses = turn * record.lastTurn < -Square(kSharpTurnDegrees) && !unit.hasHero();
    // At 30 frames a second, a reversal in every frame adds about 0.93 each time and passes 5 on
    // the sixth.
    record.shaking = std::max(record.shaking + (reverses ? 1 : 0) - 2 * DeltaTime(), 0.0f);
    record.forward = ObjectOf(unit)->forward();
    record.lastTurn = turn;

    const auto holdsUnit = [&](const Footprint& barrier) { return barrier.DistanceTo(OnGround(record.position)) < 0; };
    CountWhile(std::ranges::any_of(Navigation::current().barriers(), holdsUnit), record.secondsInside);

    const bool hasWork = HasFoe(unit) && !unit.hasAttack() && !unit.hasDamage();
    CountWhile(hasWork && IsInAttackRange(unit, unit.unit().target), record.secondsIdleInReach);
}

const char* BattleWatch::FaultOf(const Record& record) {
    // A building may rise on top of a unit, which then needs a moment to get out.
    if (record.secondsInside > 1.5f) return "is inside a building";
    if (record.secondsIdleInReach > 2) return "stands idle in reach of its target";
    if (record.shaking > 5) return "shakes";
    return nullptr;
}

}  // namespace support
