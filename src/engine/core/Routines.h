// Runs the started routines, once a frame and in the order in which they were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/core/Routine.h"

namespace engine {

class Routines : public Facility<Routines> {
public:
    Routines();
    ~Routines();

    // Runs the routine at once up to its first wait. It ends when its owner does.
    RoutineHandle Start(const Tracked& owner, Routine routine);
    void Resume();

private:
    std::vector<std::unique_ptr<RoutineRun>> _runs;
};

}  // namespace engine
