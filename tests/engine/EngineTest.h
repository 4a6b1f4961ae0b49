// The fixture of the engine's tests: a running engine on a fixed step, whose log must hold no unexpected error.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

class EngineTest : public testing::Test {
protected:
    // A power of two, so that times add up exactly.
    static constexpr float kStep = 1.0f / 32;

    ~EngineTest() override { EXPECT_THAT(_errors, testing::IsEmpty()); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _engine.Step(kStep);
    }
    void Run(float seconds) { Step(CeilToInt(seconds / kStep)); }
    // The errors logged so far, which then count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::vector<std::string> _errors;
    LogListener _listener{[this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) _errors.emplace_back(text);
    }};
    Engine _engine;
};

}  // namespace engine
