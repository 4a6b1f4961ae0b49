/*
 * Keeps entities in reusable slots and tells the memberships that watch a kind when it is added,
 * removed or replaced. Records move between a kind's idle list and the slots, while the kind owns
 * them throughout. A membership is filled from the existing entities when it is made, and from
 * then on follows the changes.
 */
#include "engine/ecs/EntityStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/ecs/Error.h"

namespace engine::ecs {
namespace {

void ForEachKind(KindSet kinds, auto visit) {
    // Each step clears the lowest set bit: 0b1010 visits 1, becomes 0b1000, visits 3 and ends at
    // 0.
    for (; kinds != 0; kinds &= kinds - 1) visit(std::countr_zero(kinds));
}

std::string LowerCamelCase(std::string_view name) {
    std::string text(name);
    text.front() = static_cast<char>(std::tolower(text.front()));
    return text;
}

}  // namespace

EntityStore::EntityStore(std::string name, const std::vector<KindInfo>& kinds) : _name(std::move(name)) {
    // Each kind needs a bit in KindSet and a place in a slot's `records`.
    if (kinds.size() > kMaxKinds) throw Error("Too many component kinds!", "Split them over several contexts.");
    for (const KindInfo& info : kinds) _kinds.push_back({info});
}

EntityStore::~EntityStore() = default;

void EntityStore::DestroyAllEntities() {
    for (const auto& slot : _slots) {
        if (slot->inUse) Destroy(*slot);
    }
}

void EntityStore::Reset() {
    DestroyAllEntities();
    _nextCreationIndex = 0;
    // Idle records still hold their last values, and with them shares of assets.
    for (Kind& kind : _kinds) {
        // The idle list points into `records`, so both are emptied together, and only after every
        // entity has given its records back.
        kind.idleRecords.clear();
        kind.records.clear();
    }
}

Membership& EntityStore::Members(const Matcher& matcher) {
    const auto known = std::ranges::find(_memberships, matcher, &Membership::matcher);
    if (known != _memberships.end()) return **known;

    Membership& members = *_memberships.emplace_back(std::make_unique<Membership>(matcher));
    ForEachKind(matcher.kinds(), [&](int kind) { _kinds.at(kind).watchers.push_back(&members); });

    std::vector<EntitySlot*> oldestFirst;
    for (const auto& slot : _slots) oldestFirst.push_back(slot.get());
    // Reuse breaks the order of the slots. If entity 0 of three is destroyed, the next one takes
    // its slot with creation index 3, and must still come after 1 and 2.
    std::ranges::sort(oldestFirst, {}, &EntitySlot::creationIndex);
    for (EntitySlot* slot : oldestFirst) members.Update(*slot);
    return members;
}

EntitySlot& EntityStore::Create() {
    if (_idleSlots.empty()) {
        const auto index = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back(std::make_unique<EntitySlot>(EntitySlot{.store = this, .index = index}));
        // A new slot goes through the idle list as well, so both cases share the steps below.
        _idleSlots.push_back(_slots.back().get());
    }
    EntitySlot& slot = *_idleSlots.back();
    _idleSlots.pop_back();
    slot.inUse = true;
    slot.creationIndex = _nextCreationIndex++;
    return slot;
}

void EntityStore::RequireNoHolder(int kind) {
    if (Holder(kind) == nullptr) return;
    const std::string_view name = KindName(kind);
    throw Error(fmt::format("Could not set {0}!\n{1} already has an entity with Game.{0}!", name, _name),
                fmt::format("You should check if the context already has a {}Entity before setting it or use "
                            "context.Replace{}().",
                            LowerCamelCase(name), name));
}

EntitySlot* EntityStore::Holder(int kind) {
    Membership*& holders = _kinds[kind].holders;
    // The first call makes or finds the membership; later ones use the kept pointer, which stays
    // valid because memberships are not removed while the store lives.
    if (holders == nullptr) holders = &Members(Matchers::AllOf(kind));
    return holders->Single();
}

void EntityStore::Destroy(EntitySlot& slot) {
    // All kinds go at once, so that the entity joins no group on its way out.
    const KindSet held = std::exchange(slot.kinds, 0);
    ForEachKind(held, [&](int kind) { Detach(slot, kind); });
    slot.inUse = false;
    // Turns every handle to this entity into none. Reset leaves generations alone, so handles from
    // before it stay dead although creation indexes repeat.
    ++slot.generation;
    _idleSlots.push_back(&slot);
}

void* EntityStore::Attach(EntitySlot& slot, int kind) {
    void* record = TakeRecord(kind);
    // This updates the groups before Entity::Add fills the record, which until then holds its
    // earlier values.
    Put(slot, kind, record);
    return record;
}

void EntityStore::Detach(EntitySlot& slot, int kind) {
    // A flag has a null record, and null must not enter the pool.
    if (void* record = std::exchange(slot.records[kind], nullptr)) _kinds[kind].idleRecords.push_back(record);
    slot.kinds &= ~KindBit(kind);
    for (Membership* members : _kinds[kind].watchers) members->Update(slot);
}

void EntityStore::Put(EntitySlot& slot, int kind, void* record) {
    void* replaced = std::exchange(slot.records[kind], record);
    // Tests the kind and not the old record, which is null for a flag. When the kind is already
    // held, the set of kinds stays the same, so no group gains or loses the entity and a notice of
    // the replacement is enough.
    if ((slot.kinds & KindBit(kind)) != 0) {
        if (replaced != nullptr) _kinds[kind].idleRecords.push_back(replaced);
        for (Membership* members : _kinds[kind].watchers) members->NotifyReplaced(slot);
        return;
    }
    slot.kinds |= KindBit(kind);
    for (Membership* members : _kinds[kind].watchers) members->Update(slot);
}

void* EntityStore::Kind::TakeRecord() {
    if (info.makeRecord == nullptr) return nullptr;
    // A new record goes straight to the caller and joins the idle list only when it is given back.
    if (idleRecords.empty()) return records.emplace_back(info.makeRecord()).get();
    void* record = idleRecords.back();
    idleRecords.pop_back();
    return record;
}

}  // namespace engine::ecs
