// One frame of the real game in a running fight, beside its yardstick: a plain Detour crowd of the same size that
// crosses the same map.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "game/utils/ShownObjects.h"
#include "support/Staging.h"

namespace benchmarks {
namespace {

using namespace support;

constexpr int kLevel = 9;
constexpr int kWarmUpFrames = 450;
constexpr int kMeasuredFrames = 1800;

// An unwalled level on which nothing happens yet, and neither the hero nor the castle can fall.
class Field {
public:
    // The level has to be started before the hero and the castle are given their million points,
    // since the entities changed here are those of the running level. The castle's maximum rises
    // with its structure, so that it still counts as whole.
    Field() : game({.catalog = StagedCatalog(kLevel, false)}) {
        game.StartLevel(kLevel);
        Building& castle = game.world().castleEntity().building();
        game.world().heroEntity().unit().health = castle.structure = castle.structureMax = 1'000'000;
    }

    Vec2 SpotAtHome() { return Near(Vec2(0, -4), 8); }
    Vec2 SpotAtACamp() { return Near(random.Pick(game.catalog().campaign.levels[kLevel].map->roads).spawnPoint(), 4); }

    GameDriver game;
    RandomStream random{1};

private:
    // Picks a random direction and distance around the point, then moves the result to the nearest
    // place on the navigation mesh, so that units do not start inside an obstacle. The search
    // reaches 30, and value() insists that it found something.
    Vec2 Near(Vec2 point, float range) {
        const Vec3 offset = Yaw(random.Range(0.0f, 360.0f)) * kForward * random.Range(0.0f, range);
        return OnGround(Navigation::current().FindNearest(Vec3(point.x, 0, point.y) + offset, 30).value());
    }
};

class BareDetourCrowd {
public:
    explicit BareDetourCrowd(int count) : _crowd(Crowd::MakeDetourCrowd(_mesh, count)) {
        const dtCrowdAgentParams params = Crowd::SteeringOf({.speed = 3, .acceleration = 24});
        // Even agents start at home and odd ones at a camp, so the two halves walk against each
        // other from the first frame.
        for (int i = 0; i < count; ++i) {
            const Vec2 start = i % 2 == 0 ? _field.SpotAtHome() : _field.SpotAtACamp();
            SendAcross(_crowd->addAgent(MeshPoint(start).xyz, &params));
        }
    }

    void Frame() {
        _crowd->update(GameDriver::kStep, nullptr);
        for (int i = 0; i < _crowd->getAgentCount(); ++i) {
            const dtCrowdAgent& agent = *_crowd->getAgent(i);
            // An agent that comes within 2 of its goal is sent back across at once. Without this
            // the crowd would come to rest and the later frames would measure idle agents.
            if (glm::distance(MeshPoint::Read(agent.npos), MeshPoint::Read(agent.targetPos)) < 2) SendAcross(i);
        }
    }

private:
    void SendAcross(int agent) {
        // The side is judged by where the agent stands now, so no record of its last goal is
        // needed. Spots at home are picked at most 4 + 8 = 12 from the origin, which leaves a
        // margin below 18.
        const bool isAtHome = glm::length(MeshPoint::Read(_crowd->getAgent(agent)->npos)) < 18;
        const auto goal =
            _mesh.FindNearest(isAtHome ? _field.SpotAtACamp() : _field.SpotAtHome(), 1, kAllAreas).value();
        _crowd->requestMoveTarget(agent, goal.polygon, MeshPoint(goal.point).xyz);
    }

    // Members are initialised in this order, and it matters: the field starts the level whose
    // navigation mesh the next member refers to, and the crowd is then made on that mesh.
    Field _field;
    const NavMesh& _mesh = *Navigation::current().mesh();
    std::unique_ptr<dtCrowd> _crowd;
};

// Two armies of the shipped units. Whoever falls is replaced at once.
class RunningFight {
public:
    // The handles start out empty, so the first frame fills every slot. A count of 50 gives 25
    // soldiers and 25 enemies.
    explicit RunningFight(int count) : _units(count) {}

    void Frame() {
        // A name listed more than once is drawn more often: the swordsman holds two of the five
        // places, the raider three of the ten below.
        constexpr std::array kSoldiers{"swordsman", "pikeman", "swordsman", "archer", "crossbowman"};
        constexpr std::array kEnemies{"raider",  "raider",   "skirmisher", "shieldbearer", "raider",
                                      "poacher", "arbalist", "brute",      "ram",          "catapult"};
        for (std::size_t i = 0; i < _units.size(); ++i) {
            // A unit counts as fallen as soon as it has its death component, even if the entity
            // still exists. The slot's parity decides the side, so the armies keep their sizes.
            if (_units[i] && !_units[i].hasDeath()) continue;
            _units[i] = i % 2 == 0 ? SpawnSoldier(AnyOf(kSoldiers), _field.SpotAtHome())
                                   : SpawnEnemy(AnyOf(kEnemies), _field.SpotAtACamp());
        }
        _field.game.Step();
        // Coins that the hero never picks up would pile up without end.
        if (_coins.count() > kLitter) GiveUpObject(_coins.first());
    }

    bool hasErrors() const { return !_field.game.errors().empty(); }

private:
    static constexpr int kLitter = 100;

    const UnitSettings& AnyOf(const auto& names) { return _field.game.catalog().units.at(_field.random.Pick(names)); }

    Field _field;
    std::vector<GameEntity> _units;
    GameGroup _coins = GameDriver::world().GetGroup(Shown(GameMatcher::Resource));
};

// The processor's time, so that a busy machine does not show as slow frames.
double ThreadSeconds() {
    timespec now{};
    // This clock runs only while the calling thread does, so work handed to other threads is not
    // counted either.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void MeasureFrames(benchmark::State& state, auto& scene) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) scene.Frame();

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = ThreadSeconds();
        scene.Frame();
        times.push_back(ThreadSeconds() - start);
    }
    std::ranges::sort(times);
    const double mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    // Shows how uneven the frames are, whatever the machine's speed. With 1800 sorted times the
    // index is 1782, which leaves 17 slower ones above it.
    state.counters["p99/mean"] = times[times.size() * 99 / 100] / mean;
}

void BareCrowd(benchmark::State& state) {
    BareDetourCrowd crowd(static_cast<int>(state.range(0)));
    MeasureFrames(state, crowd);
}

void BattleFrame(benchmark::State& state) {
    RunningFight fight(static_cast<int>(state.range(0)));
    MeasureFrames(state, fight);
    if (fight.hasErrors()) state.SkipWithError("The game logged an error.");
}

void ForEachArmySize(benchmark::internal::Benchmark* benchmark) {
    // The number of iterations is fixed so that each size plays equally long and the percentile
    // rests on equally many frames.
    benchmark->Arg(50)->Arg(200)->Arg(400)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BareCrowd)->Apply(ForEachArmySize);
BENCHMARK(BattleFrame)->Apply(ForEachArmySize);

}  // namespace
}  // namespace benchmarks
