// Loading by address. Loads finish in the order of their requests, at the start of a later frame.
#pragma once

#include <map>

#include "engine/assets/AssetReference.h"
#include "engine/assets/LoadHandle.h"
#include "engine/scene/Scene.h"

namespace engine {

class Assets : public Facility<Assets> {
public:
    Assets();
    ~Assets();

    void Register(std::string address, Prefab build);
    bool Has(const AssetReference& reference) const { return _prefabs.contains(reference.address); }

    // Asks for an instance at a position, unturned and without a parent.
    LoadHandle Instantiate(const AssetReference& reference, Vec3 position);

    void FinishLoads();
    // Forgets every load without a notification: their instances went with their scene.
    void Abandon();
    // The loads that have not been released.
    std::size_t loadCount() const { return _operations.size(); }

    // Lets a test make the loads of its choice fail.
    std::function<bool(const AssetReference&)> shouldFail;

private:
    friend class LoadHandle;

    void Finish(LoadOperation& operation);
    void Release(LoadOperation& operation);

    std::map<std::string, Prefab> _prefabs;
    std::vector<std::unique_ptr<LoadOperation>> _operations;
    std::vector<Handle<LoadOperation>> _pending;
};

}  // namespace engine
