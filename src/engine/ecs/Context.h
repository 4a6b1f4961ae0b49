// An entity store that hands out entities and groups of its own entity class.
#pragma once

#include "engine/ecs/EntityStore.h"
#include "engine/ecs/Group.h"

namespace engine::ecs {

template <class EntityType>
class Context : public EntityStore {
public:
    using EntityStore::EntityStore;

    EntityType CreateEntity() { return EntityType(Create()); }
    Group<EntityType> GetGroup(const Matcher& matcher) { return Group<EntityType>(Members(matcher)); }

protected:
    // The one entity that holds a unique kind, or none.
    EntityType UniqueEntity(int kind) {
        EntitySlot* slot = Holder(kind);
        return slot != nullptr ? EntityType(*slot) : EntityType();
    }
};

}  // namespace engine::ecs
