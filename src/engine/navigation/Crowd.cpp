/*
 * Moves the walkers through a Detour crowd, but passes the positions it proposes through our own
 * pathing. An update has three passes: Prepare seats walkers, copies their settings into their
 * agents and either moves them directly or sets them steering; Detour then advances the steering
 * ones together; Settle takes their results back, checked against the barriers. A walker's
 * `progress` holds its seat in the present Detour crowd, so Reseat clears it whenever that crowd
 * is replaced.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/navigation/Pathing.h"

namespace engine {
namespace {

constexpr std::size_t kSmallestCapacity = 64;
constexpr float kLargestRadius = 1;
constexpr float kArrivalTolerance = 0.15f;
constexpr float kBrakingDistance = 0.6f;
// Avoidance changes its mind from frame to frame; a walker faces the way that it has gone over about this long.
constexpr float kHeadingSeconds = 0.2f;

void SetVelocity(dtCrowdAgent& agent, Vec2 velocity) {
    dtVcopy(agent.vel, MeshPoint(velocity).xyz);
    dtVcopy(agent.dvel, agent.vel);
}

}  // namespace

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

std::unique_ptr<dtCrowd> Crowd::MakeDetourCrowd(const NavMesh& mesh, int capacity) {
    auto crowd = std::make_unique<dtCrowd>();
    if (!crowd->init(capacity, kLargestRadius, &mesh.polygons())) throw std::bad_alloc();

    // Slot 0 is the one that the agents use, as SteeringOf leaves their avoidance type at zero.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return crowd;
}

dtCrowdAgentParams Crowd::SteeringOf(const Walker& walker) {
    dtCrowdAgentParams params{};
    params.radius = walker.radius;
    params.height = 2;
    params.maxAcceleration = walker.acceleration;
    params.maxSpeed = walker.speed;
    params.collisionQueryRange = walker.radius + 2 * kLargestRadius;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

// The mesh is not owned, so it must stay alive until another, or null, is set. Walkers keep their
// destinations and are seated anew in the next update.
void Crowd::SetMesh(const NavMesh* mesh) {
    _mesh = mesh;
    Reseat();
}

void Crowd::Add(Walker& walker) {
    walker.progress = {};
    _walkers.push_back(&walker);
}

void Crowd::Remove(Walker& walker) {
    if (walker.progress.seat >= 0) _crowd->removeAgent(walker.progress.seat);
    walker.progress = {};
    walker.velocity = walker.heading = Vec2(0);
    std::erase(_walkers, &walker);
}

void Crowd::Reseat() {
    // A power of two, at least 64, so that a growing crowd is seldom rebuilt: the 65th walker
    // raises it to 128.
    const auto capacity = static_cast<int>(std::bit_ceil(std::max(_walkers.size(), kSmallestCapacity)));
    _crowd = _mesh ? MakeDetourCrowd(*_mesh, capacity) : nullptr;
    _filterMasks.clear();
    for (Walker* walker : _walkers) walker->progress = {};
}

void Crowd::Seat(Walker& walker) {
    const MeshPoint position(walker.position);
    const dtCrowdAgentParams params = SteeringOf(walker);
    walker.progress.seat = _crowd->addAgent(position.xyz, &params);

    // Detour has moved it to the nearest polygon, which may lie behind a wall: let our own search place it.
    dtCrowdAgent& agent = AgentOf(walker);
    agent.corridor.reset(0, position.xyz);
    dtVcopy(agent.npos, position.xyz);
    // Prepare clears the walker's velocity right after seating, so this is what lets a reseated
    // walker keep its pace.
    SetVelocity(agent, walker.velocity);
}

dtCrowdAgent& Crowd::AgentOf(const Walker& walker) {
    return *_crowd->getEditableAgent(walker.progress.seat);
}

Pathing Crowd::PathingOf(Walker& walker) {
    dtCrowdAgent& agent = AgentOf(walker);
    return {walker, agent, *_mesh, *_crowd->getFilter(agent.params.queryFilterType)};
}

unsigned char Crowd::FilterFor(AreaMask mask) {
    // A new mask is "found" at the end, which is the next free slot. Slots become free again only
    // when Reseat makes a new crowd.
    const auto slot = static_cast<int>(std::ranges::find(_filterMasks, mask) - _filterMasks.begin());
    if (slot == DT_CROWD_MAX_QUERY_FILTER_TYPE) throw std::length_error("Too many different area masks are in use");
    if (slot == std::ssize(_filterMasks)) {
        _filterMasks.push_back(mask);
        _crowd->getEditableFilter(slot)->setIncludeFlags(mask);
    }
    return static_cast<unsigned char>(slot);
}

void Crowd::Update(float deltaTime, const Barriers& barriers) {
    if (_crowd && deltaTime > 0) {
        if (std::ssize(_walkers) > _crowd->getAgentCount()) Reseat();
        for (Walker* walker : _walkers) Prepare(*walker, deltaTime, barriers);
        _crowd->update(deltaTime, nullptr);
        for (Walker* walker : _walkers) Settle(*walker, deltaTime, barriers);
    }
    for (Walker* walker : _walkers) walker->drive.reset();
}

void Crowd::Prepare(Walker& walker, float deltaTime, const Barriers& barriers) {
    if (walker.progress.seat < 0) Seat(walker);
    dtCrowdAgent& agent = AgentOf(walker);
    // Written afresh in each update, which also undoes the changed speed and dropped flag that
    // Steer left behind.
    agent.params = SteeringOf(walker);
    agent.params.queryFilterType = FilterFor(walker.areaMask);
    // Detour neither steers nor shoves an agent in this state, but the others still avoid it.
    agent.state = DT_CROWDAGENT_STATE_INVALID;
    walker.velocity = Vec2(0);

    if (walker.isRooted) {
        dtVcopy(agent.npos, MeshPoint(walker.position).xyz);
    } else if (PathingOf(walker).KeepOnMesh(barriers, deltaTime)) {
        if (walker.destination && !walker.drive) return Steer(walker, deltaTime);
        Drive(walker, deltaTime, barriers);
    }
    // Reached by those that do not steer. A rooted walker with a drive stays where it is but still
    // gets a heading, so it can turn.
    walker.heading = walker.drive.value_or(Vec2(0));
    SetVelocity(agent, walker.velocity);
}

void Crowd::Steer(Walker& walker, float deltaTime) {
    Pathing pathing = PathingOf(walker);
    pathing.FollowDestination(deltaTime);

    const float stopAt = std::max(walker.stoppingDistance, kArrivalTolerance);
    const float wayLeft = pathing.RemainingDistance(stopAt + kBrakingDistance) - stopAt;
    // Slows down over the last 0.6, but not below half speed, so that the walker does not creep:
    // 0.45 left gives 0.75, and 0.2 gives 0.5.
    const float pace = wayLeft <= 0 ? 0 : std::max(wayLeft / kBrakingDistance, 0.5f);

    dtCrowdAgent& agent = AgentOf(walker);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.params.maxSpeed *= pace;
    if (pace == 0 || agent.nneis == 0) agent.params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
}

void Crowd::Drive(Walker& walker, float deltaTime, const Barriers& barriers) {
    const Vec2 from = walker.position;
    Vec2 to = from + walker.drive.value_or(Vec2(0)) * deltaTime;
    // Among the walkers, only rooted ones hold up a driven one. The push is no longer than the
    // step, so a walker that starts deep inside is not flung out: a step of 0.1 that ends 0.3
    // inside is pushed by 0.1.
    for (const Walker* other : _walkers) {
        if (!other->isRooted || to == from) continue;
        const Footprint body = Footprint::Circle(other->position, other->radius + walker.radius);
        const float depth = std::min(-body.DistanceTo(to), glm::distance(from, to));
        if (depth > 0) to += body.OutwardAt(to) * depth;
    }
    PathingOf(walker).MoveTo(to, barriers);
    walker.velocity = (walker.position - from) / deltaTime;

    // The drive has led the walker off its path, so the corridor shrinks to its first polygon and
    // the goal is dropped.
    dtPathCorridor& corridor = AgentOf(walker).corridor;
    corridor.reset(corridor.getFirstPoly(), MeshPoint(walker.position).xyz);
    walker.progress.goal.reset();
}

void Crowd::Settle(Walker& walker, float deltaTime, const Barriers& barriers) {
    const dtCrowdAgent& agent = AgentOf(walker);
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;

    const Vec2 from = walker.position;
    PathingOf(walker).MoveTo(MeshPoint::Read(agent.npos), barriers);
    // Neither treading on the spot nor being shoved counts as walking.
    const Vec2 made = (walker.position - from) / deltaTime;
    const Vec2 meant = MeshPoint::Read(agent.vel);
    const float meantSquared = glm::dot(meant, meant);
    // Keeps the part of the intended velocity that was really covered: meant (2, 0) and made (1,
    // 3) give (1, 0). Being carried backwards gives zero.
    if (meantSquared > 0) walker.velocity = meant * std::clamp(glm::dot(made, meant) / meantSquared, 0.0f, 1.0f);
    // The exponential makes the smoothing independent of the frame rate: after 0.2 seconds, about
    // 63% of a change has come through.
    walker.heading = Lerp(walker.heading, walker.velocity, 1 - std::exp(-deltaTime / kHeadingSeconds));
}

}  // namespace engine
