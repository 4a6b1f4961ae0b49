// Gathers the entities that join a group or have a matched record replaced, each once and in that order, until they
// are taken. It stops listening when it is destroyed.
#pragma once

#include <vector>

#include "engine/ecs/Entity.h"

namespace engine::ecs {

class Membership;

class Collector {
public:
    explicit Collector(Membership& members);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void Collect(Entity entity);

    // Moves the gathered entities that still exist into `entities`, replacing what it held.
    template <class EntityType>
    void Take(std::vector<EntityType>& entities) {
        entities.clear();
        for (const Entity& entity : _collected) {
            if (entity) entities.push_back(entity.As<EntityType>());
        }
        _collected.clear();
    }

private:
    Membership& _members;
    std::vector<Entity> _collected;
};

}  // namespace engine::ecs
