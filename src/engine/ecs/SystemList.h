// An ordered group of systems that is a system itself: each step runs the members in the order they were added.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/System.h"

namespace engine::ecs {

class SystemList : public System {
public:
    // Makes a system from the arguments and appends it.
    template <class SystemType, class... Args>
    SystemList& Add(Args&&... args) {
        _systems.push_back(std::make_unique<SystemType>(std::forward<Args>(args)...));
        return *this;
    }

    void Initialize() override { Run(&System::Initialize); }
    void Execute() override { Run(&System::Execute); }
    void Cleanup() override { Run(&System::Cleanup); }
    void TearDown() override { Run(&System::TearDown); }

private:
    void Run(void (System::*step)()) {
        for (const auto& system : _systems) (*system.*step)();
    }

    std::vector<std::unique_ptr<System>> _systems;
};

}  // namespace engine::ecs
