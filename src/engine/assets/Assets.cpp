/*
 * Turns addresses into scene objects in two stages: Instantiate queues an operation, and
 * FinishLoads later builds its prefab. `_operations` owns the operations until Release or Abandon,
 * while `_pending` and the LoadHandles only track them and turn empty once they are gone.
 */
#include "engine/assets/Assets.h"

namespace engine {

struct LoadOperation : Tracked {
    AssetReference reference;
    Vec3 position{0};
    // Its own index in `_operations`, which lets Release remove it without a search.
    std::size_t storageIndex = 0;
    LoadStatus status = LoadStatus::Running;
    Handle<SceneObject> instance;
    Event<> released;
};

LoadStatus LoadHandle::status() const {
    return _operation ? _operation->status : LoadStatus::Failed;
}

Handle<SceneObject> LoadHandle::result() const {
    return _operation ? _operation->instance : nullptr;
}

void LoadHandle::OnReleased(std::function<void()> callback) const {
    _operation->released.Add(std::move(callback));
}

void LoadHandle::Release() const {
    if (_operation) Assets::current().Release(*_operation);
}

Assets::Assets() = default;
Assets::~Assets() = default;

void Assets::Register(std::string address, Prefab build) {
    _prefabs[std::move(address)] = std::move(build);
}

LoadHandle Assets::Instantiate(const AssetReference& reference, Vec3 position) {
    LoadOperation& operation = *_operations.emplace_back(std::make_unique<LoadOperation>());
    operation.reference = reference;
    operation.position = position;
    operation.storageIndex = _operations.size() - 1;
    return LoadHandle(_pending.emplace_back(operation));
}

void Assets::FinishLoads() {
    // Taking the list first leaves requests made while building to the next call. A load released
    // before its turn is an empty handle here and is skipped.
    for (const Handle<LoadOperation>& operation : std::exchange(_pending, {})) {
        if (operation) Guarded([&] { Finish(*operation); });
    }
}

void Assets::Abandon() {
    _operations.clear();
    _pending.clear();
}

void Assets::Finish(LoadOperation& operation) {
    // Stands unless the build completes, also when the prefab throws.
    operation.status = LoadStatus::Failed;
    const auto prefab = _prefabs.find(operation.reference.address);
    if (prefab == _prefabs.end() || (shouldFail && shouldFail(operation.reference))) return;
    operation.instance =
        Scene::current().Instantiate(operation.reference.subObjectName(), prefab->second, operation.position);
    operation.status = LoadStatus::Succeeded;
}

void Assets::Release(LoadOperation& operation) {
    const Handle<SceneObject> instance = operation.instance;
    // Moved out because `pop_back` destroys the operation. The last one fills the gap: releasing
    // index 1 of 4 moves index 3 to 1.
    const Event<> released = std::move(operation.released);
    const std::size_t index = operation.storageIndex;
    _operations.back()->storageIndex = index;
    std::swap(_operations[index], _operations.back());
    _operations.pop_back();
    if (instance) instance->Destroy();
    released();
}

}  // namespace engine
