// Answers that a service owes its callers. They are delivered in order at the start of a later frame, as those of a
// remote service would be.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class DeferredCalls {
public:
    void Post(std::function<void()> call) { _calls.push_back(std::move(call)); }

    // Runs the calls posted so far; those that they post in turn wait for the next delivery.
    void Deliver();

private:
    std::vector<std::function<void()>> _calls;
};

}  // namespace engine
