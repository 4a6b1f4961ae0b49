// One rule of the world. A system overrides the steps that it takes part in.
#pragma once

namespace engine::ecs {

class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}
};

}  // namespace engine::ecs
