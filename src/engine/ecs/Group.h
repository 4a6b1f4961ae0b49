// A view of the entities that match a matcher, always up to date and in a stable order. Anything may be changed while
// it is walked: a walk skips the entities that have left, and does not visit those that joined after it began.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/ecs/Membership.h"

namespace engine::ecs {

template <class EntityType>
class Group {
public:
    class Iterator {
    public:
        using value_type = EntityType;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Membership& members) : _members(&members), _end(members.BeginWalk()) { SkipGaps(); }
        Iterator(Iterator&& other) noexcept { *this = std::move(other); }
        ~Iterator() {
            if (_members != nullptr) _members->EndWalk();
        }

        Iterator& operator=(Iterator&& other) noexcept {
            std::swap(_members, other._members);
            _position = other._position;
            _end = other._end;
            return *this;
        }

        EntityType operator*() const {
            EntitySlot* slot = _members->At(_position);
            return slot != nullptr ? EntityType(*slot) : EntityType();
        }

        Iterator& operator++() {
            ++_position;
            SkipGaps();
            return *this;
        }

        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _position == _end; }

    private:
        void SkipGaps() {
            while (_position != _end && _members->At(_position) == nullptr) ++_position;
        }

        Membership* _members = nullptr;
        std::size_t _position = 0;
        std::size_t _end = 0;
    };

    explicit Group(Membership& members) : _members(&members) {}

    Iterator begin() const { return Iterator(*_members); }
    std::default_sentinel_t end() const { return {}; }

    int count() const { return _members->count(); }
    bool empty() const { return count() == 0; }
    // None when the group is empty.
    EntityType first() const { return empty() ? EntityType() : *begin(); }

    // None when the group is empty, an error when it holds several entities.
    EntityType GetSingleEntity() const {
        EntitySlot* slot = _members->Single();
        return slot != nullptr ? EntityType(*slot) : EntityType();
    }

    bool operator==(const Group&) const = default;

private:
    Membership* _members;
};

}  // namespace engine::ecs
