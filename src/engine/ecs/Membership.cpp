/*
 * Keeps the matching entities in a list and, for each slot index, the position held there, so that
 * entering, leaving and testing need no search. Update acts only when the matcher's answer differs
 * from the present state. Entering and replacement are announced to the collectors, leaving is
 * not.
 */
#include "engine/ecs/Membership.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ecs/Collector.h"
#include "engine/ecs/Error.h"

namespace engine::ecs {

EntitySlot* Membership::Single() {
    if (count() == 0) return nullptr;
    if (count() > 1) {
        throw Error(fmt::format("Cannot get the single entity of a group that holds {}!", count()),
                    "Walk the group instead, or make sure that only one entity matches.");
    }
    CloseGaps();
    // During a walk the gaps stay open, so the first entry may be null and has to be skipped.
    return *std::ranges::find_if(_members, [](const EntitySlot* member) { return member != nullptr; });
}

void Membership::Update(EntitySlot& slot) {
    const bool matches = _matcher.Matches(slot.kinds);
    if (matches == Contains(slot)) return;
    if (matches) {
        Enter(slot);
    } else {
        Leave(slot);
    }
}

void Membership::NotifyReplaced(EntitySlot& slot) {
    if (Contains(slot)) Announce(slot);
}

void Membership::Subscribe(Collector& collector) {
    _collectors.push_back(&collector);
}

void Membership::Unsubscribe(Collector& collector) {
    std::erase(_collectors, &collector);
}

std::size_t Membership::BeginWalk() {
    CloseGaps();
    ++_walks;
    // Entities that enter during the walk are appended at or beyond this bound, so the walk does
    // not visit them.
    return _members.size();
}

bool Membership::Contains(const EntitySlot& slot) const {
    return slot.index < _positions.size() && _positions[slot.index] != kOutside;
}

void Membership::Enter(EntitySlot& slot) {
    // A group that is only ever counted has no walk to close its gaps.
    if (_gaps * 2 > _members.size()) CloseGaps();
    if (slot.index >= _positions.size()) _positions.resize(slot.index + 1, kOutside);
    _positions[slot.index] = static_cast<std::uint32_t>(_members.size());
    _members.push_back(&slot);
    Announce(slot);
}

void Membership::Leave(const EntitySlot& slot) {
    // With members A, B, C, taking out B leaves A, null, C, and the recorded position of C stays
    // true.
    _members[std::exchange(_positions[slot.index], kOutside)] = nullptr;
    ++_gaps;
}

void Membership::Announce(EntitySlot& slot) {
    for (Collector* collector : _collectors) collector->Collect(Entity(slot));
}

void Membership::CloseGaps() {
    // Closing moves members to lower positions, so a walk under way would skip some of them.
    if (_gaps == 0 || _walks > 0) return;
    std::erase(_members, nullptr);
    for (std::uint32_t position = 0; position < _members.size(); ++position) {
        _positions[_members[position]->index] = position;
    }
    _gaps = 0;
}

}  // namespace engine::ecs
