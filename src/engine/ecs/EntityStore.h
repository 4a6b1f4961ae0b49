// Owns the entities of one context, the pools of their records and the memberships of their groups. Slots and records
// are reused, so a world of steady size allocates nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/Membership.h"

namespace engine::ecs {

// What the store knows of a component kind. A flag has no fields and so needs no records.
struct KindInfo {
    std::string_view name;
    std::shared_ptr<void> (*makeRecord)() = nullptr;

    template <class Record>
    static KindInfo Of(std::string_view name) {
        return {name, []() -> std::shared_ptr<void> { return std::make_shared<Record>(); }};
    }
};

class EntityStore {
public:
    EntityStore(std::string name, const std::vector<KindInfo>& kinds);
    ~EntityStore();
    EntityStore(const EntityStore&) = delete;
    EntityStore& operator=(const EntityStore&) = delete;

    const std::string& name() const { return _name; }
    std::string_view KindName(int kind) const { return _kinds[kind].info.name; }
    int count() const { return static_cast<int>(_slots.size() - _idleSlots.size()); }

    void DestroyAllEntities();
    // Destroys every entity and starts counting creations from 0 again. Groups stay, empty.
    void Reset();

    // The one membership of a matcher, made on first request.
    Membership& Members(const Matcher& matcher);

protected:
    EntitySlot& Create();
    // Refuses a second holder of a unique kind.
    void RequireNoHolder(int kind);
    EntitySlot* Holder(int kind);

private:
    friend class Entity;

    struct Kind {
        KindInfo info;
        std::vector<std::shared_ptr<void>> records{};
        std::vector<void*> idleRecords{};
        std::vector<Membership*> watchers{};
        Membership* holders = nullptr;

        void* TakeRecord();
    };

    void Destroy(EntitySlot& slot);
    void* Attach(EntitySlot& slot, int kind);
    void Detach(EntitySlot& slot, int kind);
    // A record of the kind that no entity holds, from the pool or new.
    void* TakeRecord(int kind) { return _kinds[kind].TakeRecord(); }
    void GiveBack(int kind, void* record) { _kinds[kind].idleRecords.push_back(record); }
    // Puts the record on the entity, in place of the one that it holds, which goes back to the pool.
    void Put(EntitySlot& slot, int kind, void* record);

    std::string _name;
    std::vector<Kind> _kinds;
    std::vector<std::unique_ptr<EntitySlot>> _slots;
    std::vector<EntitySlot*> _idleSlots;
    std::vector<std::unique_ptr<Membership>> _memberships;
    int _nextCreationIndex = 0;
};

}  // namespace engine::ecs
