// A handle to one entity, cheap to copy. It reads as none once the entity is destroyed, also when its slot is reused:
// it then holds no kind, and reading or changing a record is an error. Each context derives its own entity class,
// which gives these operations their names (see Kinds.h).
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/ecs/Matcher.h"

namespace engine::ecs {

class EntityStore;

template <class Record, class... Fields>
concept AssignedInPlace = requires(Record& record, Fields&&... fields) {
    record.Assign(std::forward<Fields>(fields)...);
};

// Where an entity lives. Slots stay in place for as long as their store does.
struct EntitySlot {
    EntityStore* store = nullptr;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    int creationIndex = 0;
    bool inUse = false;
    KindSet kinds = 0;
    std::array<void*, kMaxKinds> records{};
};

class Entity {
public:
    Entity() = default;
    explicit Entity(EntitySlot& slot) : _slot(&slot), _generation(slot.generation) {}

    explicit operator bool() const { return _slot != nullptr && _slot->generation == _generation; }
    bool operator==(const Entity&) const = default;

    // Counts the entities made since the context was last reset.
    int creationIndex() const { return slot().creationIndex; }

    // Destroying an entity that is already gone does nothing.
    void Destroy() const;

    template <class EntityType>
    EntityType As() const {
        return *this ? EntityType(*_slot) : EntityType();
    }
    // Whether a group of `matcher` holds it: none that is gone matches.
    bool Matches(const Matcher& matcher) const { return *this && matcher.Matches(_slot->kinds); }

protected:
    bool Has(int kind) const { return *this && (_slot->kinds & KindBit(kind)) != 0; }  // NOLINT(*NullDereference)

    template <class Record>
    Record& Get(int kind) const {
        if (!Has(kind)) FailToGet(kind);
        return *static_cast<Record*>(_slot->records[kind]);  // NOLINT(*CallAndMessage): Has has tested the slot
    }

    // A record that has an Assign taking these fields is written through it, so that it can compare a field with the
    // value that the pooled record still holds. Any other record is overwritten whole.
    template <class Record, class... Fields>
    static void Fill(Record& record, Fields&&... fields) {
        if constexpr (AssignedInPlace<Record, Fields...>) {
            record.Assign(std::forward<Fields>(fields)...);
        } else {
            record = Record{std::forward<Fields>(fields)...};
        }
    }

    template <class Record, class... Fields>
    void Add(int kind, Fields&&... fields) const {
        Fill(*static_cast<Record*>(Attach(kind)), std::forward<Fields>(fields)...);
    }

    // Fills a record of its own, from the pool or new, as an add does; the one that it replaces goes to the pool. So an
    // Assign compares with what that record held, never with the entity's current values.
    template <class Record, class... Fields>
    void Replace(int kind, Fields&&... fields) const {
        auto& record = *static_cast<Record*>(TakeRecord(kind));
        try {
            Fill(record, std::forward<Fields>(fields)...);
        } catch (...) {
            GiveBack(kind, &record);
            throw;
        }
        Put(kind, &record);
    }

    void Remove(int kind) const;
    void SetFlag(int kind, bool value) const;

private:
    EntitySlot& slot() const;
    void* Attach(int kind) const;
    void* TakeRecord(int kind) const;
    void GiveBack(int kind, void* record) const;
    void Put(int kind, void* record) const;
    [[noreturn]] void FailToGet(int kind) const;

    EntitySlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

}  // namespace engine::ecs
