/*
 * Stays subscribed to one membership for its whole life and searches all that it has gathered
 * before adding an entity.
 */
#include "engine/ecs/Collector.h"

#include <algorithm>

#include "engine/ecs/Membership.h"

namespace engine::ecs {

Collector::Collector(Membership& members) : _members(members) {
    _members.Subscribe(*this);
}

Collector::~Collector() {
    _members.Unsubscribe(*this);
}

void Collector::Collect(Entity entity) {
    if (std::ranges::find(_collected, entity) == _collected.end()) _collected.push_back(entity);
}

}  // namespace engine::ecs
