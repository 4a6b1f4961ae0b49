// The entities that match one matcher, in the order in which they came to match. A member that leaves makes a gap,
// and gaps are closed only while nobody walks the list, so the list may change under a walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ecs/Entity.h"

namespace engine::ecs {

class Collector;

class Membership {
public:
    explicit Membership(Matcher matcher) : _matcher(matcher) {}

    const Matcher& matcher() const { return _matcher; }
    int count() const { return static_cast<int>(_members.size() - _gaps); }
    // The only member, or null when there is none; several members are an error.
    EntitySlot* Single();

    // Takes the entity in or out, according to the kinds that it holds now.
    void Update(EntitySlot& slot);
    void NotifyReplaced(EntitySlot& slot);

    void Subscribe(Collector& collector);
    void Unsubscribe(Collector& collector);

    // A walk visits the positions below the one that BeginWalk returns; a gap reads as null.
    std::size_t BeginWalk();
    void EndWalk() { --_walks; }
    EntitySlot* At(std::size_t position) const { return _members[position]; }

private:
    static constexpr std::uint32_t kOutside = UINT32_MAX;

    bool Contains(const EntitySlot& slot) const;
    void Enter(EntitySlot& slot);
    void Leave(const EntitySlot& slot);
    void Announce(EntitySlot& slot);
    void CloseGaps();

    Matcher _matcher;
    std::vector<EntitySlot*> _members;
    std::vector<std::uint32_t> _positions;  // by slot index
    std::vector<Collector*> _collectors;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace engine::ecs
