// How many things the running game holds, to be compared with an earlier count when looking for what is left over.
#pragma once

#include <cstddef>
#include <ostream>

#include "engine/assets/Assets.h"
#include "game/world/Contexts.h"

namespace support {

struct Census {
    std::size_t objects = engine::Scene::current().objectCount();
    std::size_t loads = engine::Assets::current().loadCount();
    int entities = Contexts::sharedInstance().game.count() + Contexts::sharedInstance().input.count() +
                   Contexts::sharedInstance().rendering.count();

    bool operator==(const Census&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Census& census) {
        return out << census.objects << " objects, " << census.loads << " loads, " << census.entities << " entities";
    }
};

}  // namespace support
