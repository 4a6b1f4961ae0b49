#include "engine/services/DeferredCalls.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

void DeferredCalls::Deliver() {
    for (const auto& call : std::exchange(_calls, {})) Guarded(call);
}

}  // namespace engine
