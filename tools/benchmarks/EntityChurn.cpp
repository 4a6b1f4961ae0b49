// The entity world's steady path: making and destroying entities, adding, replacing and removing components, and
// walking groups. It fails if that allocates.
#include <benchmark/benchmark.h>

#include "benchmarks/Allocations.h"
#include "game/world/Contexts.h"

namespace benchmarks {
namespace {

class Churn {
public:
    explicit Churn(int unitCount) {
        for (int i = 0; i < unitCount; ++i) Spawn();
    }

    void Frame() {
        // Adding the attack moves the unit from the idle group to the attacking one while the idle
        // group is being walked, so this also exercises changes to a group during its own walk.
        // The second loop moves the units back.
        for (GameEntity unit : _idle) {
            unit.AddAttack({.duration = 1});
            unit.ReplaceHeal(0.5f);
            unit.setEnemy(!unit.isEnemy());
        }
        for (GameEntity unit : _attacking) {
            benchmark::DoNotOptimize(unit.attack().timer += 1);
            unit.RemoveAttack();
        }
        // By now every unit is idle again, so with at least one unit first() has something to
        // give. One goes and one comes, which keeps the population constant.
        _idle.first().Destroy();
        Spawn();
    }

private:
    void Spawn() { _context.CreateEntity().AddUnit({.health = 3}); }

    GameContext _context;
    GameGroup _idle = _context.GetGroup(GameMatcher::Unit.NoneOf(GameMatcher::Attack));
    GameGroup _attacking = _context.GetGroup(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::Attack));
    // Held only for its upkeep: the enemy flag flips each frame, so units keep entering and
    // leaving it.
    GameGroup _neverWalked = _context.GetGroup(GameMatcher::AllOf(GameMatcher::Unit, GameMatcher::Enemy));
};

void EntityChurn(benchmark::State& state) {
    const int unitCount = static_cast<int>(state.range(0));
    Churn churn(unitCount);
    // Lets storage grow to its lasting size before counting starts. For 200 units that is 400
    // frames, each replacing one unit.
    for (int warmUp = 0; warmUp < 2 * unitCount; ++warmUp) churn.Frame();

    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) churn.Frame();
    const std::int64_t allocations = AllocationCount() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * unitCount);
    if (allocations > 0) state.SkipWithError("The steady path allocates.");
}

BENCHMARK(EntityChurn)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace benchmarks
