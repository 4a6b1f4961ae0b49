// A system that runs only in frames in which entities have come to match its trigger, and is handed those entities.
#pragma once

#include <span>
#include <vector>

#include "engine/ecs/Collector.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/System.h"

namespace engine::ecs {

template <class EntityType>
class ReactiveSystem : public System {
public:
    void Execute() final {
        _collector.Take(_entities);
        std::erase_if(_entities, [this](EntityType entity) { return !Filter(entity); });
        if (!_entities.empty()) Execute(_entities);
    }

protected:
    ReactiveSystem(Context<EntityType>& context, const Matcher& trigger) : _collector(context.Members(trigger)) {}

    virtual bool Filter(EntityType entity) const = 0;
    virtual void Execute(std::span<const EntityType> entities) = 0;

private:
    Collector _collector;
    std::vector<EntityType> _entities;
};

}  // namespace engine::ecs
