/*
 * Checks an entity's handle and kinds before the store changes anything, and turns misuse into an
 * Error that names the kind, the store and the entity. Replace takes a record first, fills it and
 * then puts it on the entity.
 */
#include "engine/ecs/Entity.h"

#include <fmt/core.h>

#include "engine/ecs/EntityStore.h"
#include "engine/ecs/Error.h"

namespace engine::ecs {
namespace {

Error Misuse(const EntitySlot& slot, std::string_view action, int kind, const std::string& hint) {
    const EntityStore& store = *slot.store;
    return {
        fmt::format("Cannot {} {} on {} entity {}!", action, store.KindName(kind), store.name(), slot.creationIndex),
        hint};
}

}  // namespace

void Entity::Destroy() const {
    if (*this) _slot->store->Destroy(*_slot);
}

void Entity::Remove(int kind) const {
    // Has is also false for an entity that is gone; slot() then throws its own error before Misuse
    // is called.
    if (!Has(kind)) throw Misuse(slot(), "remove", kind, "Check that the entity holds the component first.");
    _slot->store->Detach(*_slot, kind);
}

void Entity::SetFlag(int kind, bool value) const {
    // Clearing a flag on a destroyed entity therefore does nothing, while setting one throws.
    if (value == Has(kind)) return;
    if (value) {
        Attach(kind);
    } else {
        Remove(kind);
    }
}

EntitySlot& Entity::slot() const {
    if (!*this) throw Error("The entity does not exist!", "Check that a kept entity is still there before using it.");
    return *_slot;
}

void* Entity::Attach(int kind) const {
    if (Has(kind)) throw Misuse(slot(), "add", kind, "The entity already holds the component; replace it instead.");
    return slot().store->Attach(*_slot, kind);
}

void* Entity::TakeRecord(int kind) const {
    return slot().store->TakeRecord(kind);
}

void Entity::GiveBack(int kind, void* record) const {
    _slot->store->GiveBack(kind, record);
}

void Entity::Put(int kind, void* record) const {
    // Needs no check of its own, as Replace calls TakeRecord first, which tests the handle.
    _slot->store->Put(*_slot, kind, record);
}

void Entity::FailToGet(int kind) const {
    throw Misuse(slot(), "read", kind, "Check that the entity holds the component first.");
}

}  // namespace engine::ecs
