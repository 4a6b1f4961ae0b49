/*
 * Keeps the tree's links and works out which objects are active in the scene. Switching,
 * destroying and reparenting all end in RefreshActivity, which first updates the flags of the
 * subtree and then lets each affected component react. The links are plain pointers and the Scene
 * owns the objects, so Destroy only marks and lists an object here.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the components needs their full type, which the header only
// declares.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActivity();
}

void SceneObject::Destroy() {
    if (_destroyed) return;
    // Must be set before the refresh, which reads it to switch the subtree off.
    _destroyed = true;
    Scene::current()._doomed.emplace_back(this);
    RefreshActivity();
}

void SceneObject::KeepAcrossScenes() {
    // Set apart from the move, since SetParent returns at once for an object already at the top.
    _persistent = true;
    SetParent(nullptr, KeepPose::World);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    for (const SceneObject* at = this; at; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(Handle<SceneObject> parent, KeepPose keep) {
    if (parent.get() == _parent) return;
    // Checked before anything changes, so a refused move leaves the tree as it was.
    for (const SceneObject* above = parent.get(); above; above = above->_parent) {
        if (above == this) throw std::logic_error("The object \"" + _name + "\" cannot be put beneath itself.");
    }
    // siblings() goes by _parent, so the object must leave its old row before _parent changes and
    // join the new one after.
    std::erase(siblings(), this);
    _parent = parent.get();
    siblings().push_back(this);
    AttachTo(_parent, keep == KeepPose::World);
    for (std::size_t i = 0; i < _components.size(); ++i) Guarded([&] { _components[i]->OnParentChanged(); });
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& row = siblings();
    std::erase(row, this);
    // The index counts without the object itself and is capped at the end. In the row A, B, C,
    // moving A to 1 gives B, A, C, and moving it to 5 gives B, C, A.
    row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(index, row.size())), this);
}

SceneObject& SceneObject::AddChild(std::string name, bool active) {
    return Scene::current().Make(std::move(name), this, active);
}

Handle<SceneObject> SceneObject::Find(std::string_view name, Search search) {
    SceneObject* found = nullptr;
    Walk(search, [&](SceneObject& object) {
        if (!found && &object != this && object._name == name) found = &object;
    });
    return found;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before OnAttach, which may already ask for its object.
    added._object = this;
    added.OnAttach();
    added.FollowActivity();
    return added;
}

std::vector<SceneObject*>& SceneObject::siblings() {
    return _parent ? _parent->_children : Scene::current()._roots;
}

// The whole subtree takes its new state before any callback runs, so that a callback may switch objects itself.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Each component looks at the state as it is by then, so one whose object an earlier callback
    // has switched back does not get a stale call.
    for (Component* component : affected) component->FollowActivity();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool activeInScene = _active && !_destroyed && (!_parent || _parent->_activeInScene);
    // Descendants depend on this object only through this flag, so if it stays the same the walk
    // can end. Switching on a child of an inactive parent stops here, with no callbacks.
    if (_activeInScene == activeInScene) return;
    _activeInScene = activeInScene;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

}  // namespace engine
