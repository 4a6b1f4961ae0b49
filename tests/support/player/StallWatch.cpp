/*
 * Keeps a record per living enemy of when it last got somewhere and last fought. Look first
 * refreshes the records, then judges each one; a record is dropped with its enemy, while the
 * stalls and the longest wait stay.
 */
#include "support/player/StallWatch.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/utils/Fighters.h"
#include "support/player/Battlefield.h"

namespace support {

using namespace engine;
using namespace Game;

namespace {

// Shuffling about within this distance is not getting anywhere.
constexpr float kProgress = 3;
// The widest gap between two enemies of one queue.
constexpr float kQueueGap = 1.5f;

}  // namespace

void StallWatch::Look() {
    const double now = Clock::current().time();
    FollowEnemies(now);
    for (Watched& watched : _watched) {
        if (watched.enemy.hasAttack()) {
            watched.foughtAt = now;
        } else {
            JoinQueue(watched);
        }
        // An enemy that arrived at 100 and fought at 112 has waited 18 seconds at 130.
        const auto wait = static_cast<float>(now - std::max(watched.arrivedAt, watched.foughtAt));
        _longestWait = std::max(_longestWait, wait);
        // The flag is set only once the wait is long enough, and is not cleared, so a record is
        // reported at most once.
        if (wait >= kStallSeconds && !std::exchange(watched.reported, true)) {
            _stalls.push_back(
                fmt::format("{} at {}", UnitSettingsOf(watched.enemy).name, ToString(PlaceOf(watched.enemy))));
        }
    }
}

void StallWatch::FollowEnemies(double now) {
    std::erase_if(_watched, [](const Watched& watched) { return !IsAliveAndShown(watched.enemy); });
    for (GameEntity enemy : LivingEnemies()) {
        const auto known = std::ranges::find(_watched, enemy, &Watched::enemy);
        if (known == _watched.end()) {
            _watched.push_back({.enemy = enemy, .anchor = PlaceOf(enemy), .arrivedAt = now});
        } else if (DistanceBetween(known->anchor, PlaceOf(enemy)) > kProgress) {
            // The anchor moves only with real progress, so pacing about within 3 units does not
            // reset the wait.
            known->anchor = PlaceOf(enemy);
            known->arrivedAt = now;
        }
    }
}

// Takes over the latest fighting time among its neighbours, so that it spreads along a queue link
// by link over repeated looks. With radii of 0.5 each, neighbours may be up to 2.5 apart.
void StallWatch::JoinQueue(Watched& waiting) const {
    const Vec3 place = PlaceOf(waiting.enemy);
    const float reach = RadiusOf(waiting.enemy) + kQueueGap;
    for (const Watched& other : _watched) {
        if (other.foughtAt > waiting.foughtAt &&
            DistanceBetween(place, PlaceOf(other.enemy)) <= reach + RadiusOf(other.enemy)) {
            waiting.foughtAt = other.foughtAt;
        }
    }
}

}  // namespace support
