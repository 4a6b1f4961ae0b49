// A named node of the scene tree. It is its own transform, and its components give it looks and behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;

enum class Search { ActiveOnly, IncludeInactive };
enum class KeepPose { Local, World };

class SceneObject : public Tracked, public Transform {
public:
    // Made by `Scene::Create` and `AddChild`.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }

    // The object's own switch. It is active in the scene only while all its ancestors are active too.
    bool active() const { return _active; }
    bool activeInScene() const { return _activeInScene; }
    void SetActive(bool active);

    // Deactivates the object and its descendants at once; they are gone at the end of the frame.
    void Destroy();
    bool destroyed() const { return _destroyed; }
    // Moves the object to the top of the tree, where scene loads spare it.
    void KeepAcrossScenes();

    Handle<SceneObject> parent() const { return _parent; }
    // Whether it is `ancestor` or lies beneath it.
    bool IsWithin(const SceneObject& ancestor) const;
    void SetParent(Handle<SceneObject> parent, KeepPose keep = KeepPose::Local);
    const std::vector<SceneObject*>& children() const { return _children; }
    void SetSiblingIndex(std::size_t index);
    SceneObject& AddChild(std::string name, bool active = true);
    // The first descendant of that name, in tree order.
    Handle<SceneObject> Find(std::string_view name, Search search = Search::IncludeInactive);

    // Calls `visit` for this object and its descendants in tree order. It must not rearrange the tree.
    template <class Visit>
    void Walk(Search search, Visit&& visit) {
        if (_destroyed || (search == Search::ActiveOnly && !_activeInScene)) return;
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(search, visit);
    }

    // On an object that is active in the scene, the new component wakes at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    template <class T>
    Handle<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Every T on this object and its descendants, in tree order.
    template <class T>
    std::vector<Handle<T>> GetAllInTree(Search search = Search::IncludeInactive) {
        std::vector<Handle<T>> all;
        Walk(search, [&all](SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }

    template <class T>
    Handle<T> GetInTree(Search search = Search::IncludeInactive) {
        const auto all = GetAllInTree<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    // The T on this object or on its nearest ancestor that has one.
    template <class T>
    Handle<T> GetInAncestors() const {
        const Handle<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInAncestors<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& siblings();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _storageIndex = 0;
    bool _active = false;
    bool _activeInScene = false;
    bool _destroyed = false;
    bool _persistent = false;
};

}  // namespace engine
