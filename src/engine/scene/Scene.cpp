/*
 * Keeps all objects in one list, the tree's top in another, and runs the components in phases. An
 * activated component waits in _starting until RunFirstFrames moves it to _running, which
 * RunFrames then walks. Destroyed objects gather in _doomed and are freed in FinishFrame, which
 * afterwards carries out a requested scene change. That delay lets callbacks destroy objects while
 * the lists are being walked.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    Clear();
}

void Scene::Register(int index, std::string name, Prefab build) {
    _blueprints[index] = {std::move(name), std::move(build)};
}

void Scene::Load(int index) {
    // Refused here, at the caller, rather than at the end of the frame when the old scene is
    // already gone.
    if (!_blueprints.contains(index)) throw std::out_of_range(fmt::format("There is no scene {}.", index));
    _requestedIndex = index;
}

SceneObject& Scene::Instantiate(std::string name, const Prefab& build, Vec3 position) {
    SceneObject& root = Create(std::move(name), false);
    root.setPosition(position);
    try {
        build(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.SetActive(true);
    return root;
}

Handle<SceneObject> Scene::Find(std::string_view name, Search search) const {
    SceneObject* found = nullptr;
    for (SceneObject* root : _roots) {
        root->Walk(search, [&](SceneObject& object) {
            // Walk cannot be stopped early, so the first match is protected from later ones.
            if (!found && object.name() == name) found = &object;
        });
    }
    return found;
}

std::vector<Handle<SceneObject>> Scene::FindAllWithTag(std::string_view tag, Search search) const {
    std::vector<Handle<SceneObject>> all;
    for (SceneObject* root : _roots) {
        root->Walk(search, [&](SceneObject& object) {
            if (object.tag() == tag) all.emplace_back(object);
        });
    }
    return all;
}

void Scene::RunFirstFrames() {
    // The list grows while it is walked: what a callback activates starts in this frame too.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].get();
        // A component switched off and on again before its first frame is listed twice, and
        // _started stops the second. One that is inactive now is listed again when it is next
        // activated.
        if (!component || component->_started || !component->_activated) continue;
        component->_started = true;
        _running.emplace_back(component);
        Guarded([component] { component->OnFirstFrame(); });
    }
    _starting.clear();
}

void Scene::RunFrames() {
    for (const Handle<Component>& component : _running) {
        if (component && component->_activated) Guarded([&] { component->OnFrame(); });
    }
    // The default OnFrame clears _wantsFrames, so a component without its own leaves the list
    // after one call.
    std::erase_if(_running, [](const Handle<Component>& component) { return !component || !component->_wantsFrames; });
}

void Scene::FinishFrame() {
    FreeDoomed();
    // The request is taken out before the change, so a Load made while the new scene wakes is kept
    // for the end of the next frame.
    if (const auto index = std::exchange(_requestedIndex, std::nullopt)) Change(*index);
}

void Scene::NotifyPause(bool paused) {
    for (const Handle<Component>& component : FindAll<Component>()) Guarded([&] { component->OnPause(paused); });
}

// Repeated because an OnDestroy callback may create new roots.
void Scene::Clear() {
    while (!_roots.empty()) DestroyRoots(true);
}

SceneObject& Scene::Make(std::string name, SceneObject* parent, bool active) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    object._storageIndex = _objects.size() - 1;
    object._parent = parent;
    object.siblings().push_back(&object);
    object.AttachTo(parent, false);
    // Activated last, once the object is in its place in the tree, since its activity depends on
    // its parent's.
    object.SetActive(active);
    return object;
}

void Scene::Change(int index) {
    DestroyRoots(false);
    unloaded();
    // Set before the scene is built, so that waking components already read the new index.
    const int before = std::exchange(_activeIndex, index);
    const Blueprint& blueprint = _blueprints.at(index);
    // Not guarded: without its scene the game would be a blank window with no way out.
    Instantiate(blueprint.name, blueprint.build);
    Log::Info("[Scene] {} is open", blueprint.name);
    activeSceneChanged(before, index);
    loaded(index);
}

void Scene::DestroyRoots(bool persistentToo) {
    // Walks a copy, since callbacks set off by Destroy may change the list of roots.
    for (SceneObject* root : std::vector(_roots)) {
        if (persistentToo || !root->_persistent) root->Destroy();
    }
    FreeDoomed();
}

// All of a batch hear of their end while all still exist, so that they can unsubscribe from each other.
void Scene::FreeDoomed() {
    // Goes by index because OnDestroy may destroy more objects, which then join this batch.
    for (std::size_t i = 0; i < _doomed.size(); ++i) NotifyDestroyed(*_doomed[i]);
    for (const Handle<SceneObject>& object : std::exchange(_doomed, {})) {
        // An object doomed together with its ancestor has already been freed along with it.
        if (!object) continue;
        std::erase(object->siblings(), object.get());
        Free(*object);
    }
}

void Scene::NotifyDestroyed(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        // Clearing _awake lets a component hear of its end only once, even if its object is
        // reached both by itself and through an ancestor.
        if (std::exchange(component._awake, false)) Guarded([&] { component.OnDestroy(); });
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) NotifyDestroyed(*object._children[i]);
}

void Scene::Free(SceneObject& object) {
    for (SceneObject* child : std::exchange(object._children, {})) Free(*child);
    // Read only after the children are freed, since that may move this object. If it is last at 4
    // and its child sits at 1, freeing the child moves it to 1. The same swap with the last
    // element then removes it without shifting the others.
    const std::size_t index = object._storageIndex;
    _objects.back()->_storageIndex = index;
    std::swap(_objects[index], _objects.back());
    _objects.pop_back();
}

}  // namespace engine
