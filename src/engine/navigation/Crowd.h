// Moves walkers over a navigation mesh, along their paths and around each other. It holds any number of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/Barriers.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Walker.h"

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class Pathing;

class Crowd {
public:
    Crowd();
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // Without a mesh nobody moves.
    void SetMesh(const NavMesh* mesh);

    // The walker must be removed before it goes away.
    void Add(Walker& walker);
    void Remove(Walker& walker);

    void Update(float deltaTime, const Barriers& barriers);

    // A Detour crowd with our way of avoiding, and how a walker steers in it: also the yardstick of the benchmarks.
    static std::unique_ptr<dtCrowd> MakeDetourCrowd(const NavMesh& mesh, int capacity);
    static dtCrowdAgentParams SteeringOf(const Walker& walker);

private:
    void Reseat();
    void Seat(Walker& walker);
    dtCrowdAgent& AgentOf(const Walker& walker);
    Pathing PathingOf(Walker& walker);
    unsigned char FilterFor(AreaMask mask);

    void Prepare(Walker& walker, float deltaTime, const Barriers& barriers);
    void Steer(Walker& walker, float deltaTime);
    void Drive(Walker& walker, float deltaTime, const Barriers& barriers);
    void Settle(Walker& walker, float deltaTime, const Barriers& barriers);

    const NavMesh* _mesh = nullptr;
    std::unique_ptr<dtCrowd> _crowd;
    std::vector<Walker*> _walkers;
    // The mask that each of Detour's filter slots stands for.
    std::vector<AreaMask> _filterMasks;
};

}  // namespace engine
