#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;
struct LoadOperation;

enum class LoadStatus { Running, Succeeded, Failed };

// Refers to one load by address and to the instance that it makes.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(Handle<LoadOperation> operation) : _operation(operation) {}

    // False for an empty handle, and after the release.
    bool valid() const { return static_cast<bool>(_operation); }
    // A handle that is not valid reads as failed.
    LoadStatus status() const;
    Handle<SceneObject> result() const;

    // `callback` runs inside `Release`, also for a load that failed or had not finished.
    void OnReleased(std::function<void()> callback) const;
    // Destroys the instance or calls the load off. Harmless on a handle that is not valid.
    void Release() const;

private:
    Handle<LoadOperation> _operation;
};

}  // namespace engine
