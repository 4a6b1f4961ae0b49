// Owns every scene object, calls their components each frame, and changes from one numbered scene to another.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace engine {

// Fills an object that is still inactive, so that everything is wired before anything wakes.
using Prefab = std::function<void(SceneObject& root)>;

class Scene : public Facility<Scene> {
public:
    Scene() = default;
    ~Scene();

    void Register(int index, std::string name, Prefab build);
    // Asks for a scene. At the end of the frame the old one is destroyed, and then the new one wakes.
    void Load(int index);
    // -1 before the first load.
    int activeIndex() const { return _activeIndex; }

    // The old scene's objects are gone, and the next one's do not exist yet.
    Event<> unloaded;
    // With the old and the new index, after the new scene woke.
    Event<int, int> activeSceneChanged;
    Event<int> loaded;

    // A new empty object at the top of the tree.
    SceneObject& Create(std::string name, bool active = true) { return Make(std::move(name), nullptr, active); }
    // Builds a prefab at a position, then activates it. If the builder throws, nothing of it stays.
    SceneObject& Instantiate(std::string name, const Prefab& build, Vec3 position = Vec3(0));

    const std::vector<SceneObject*>& roots() const { return _roots; }
    std::size_t objectCount() const { return _objects.size(); }

    Handle<SceneObject> Find(std::string_view name, Search search = Search::ActiveOnly) const;
    std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag, Search search = Search::ActiveOnly) const;

    template <class T>
    std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> all;
        for (SceneObject* root : _roots) {
            for (const Handle<T>& found : root->GetAllInTree<T>(search)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    Handle<T> Find(Search search = Search::ActiveOnly) const {
        const auto all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    void RunFirstFrames();
    void RunFrames();
    // Frees what was destroyed, and changes the scene if one was asked for.
    void FinishFrame();
    void NotifyPause(bool paused);
    // Destroys everything now, also what survives scene loads.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    struct Blueprint {
        std::string name;
        Prefab build;
    };

    SceneObject& Make(std::string name, SceneObject* parent, bool active);
    void Change(int index);
    void DestroyRoots(bool persistentToo);
    void FreeDoomed();
    void NotifyDestroyed(SceneObject& object);
    void Free(SceneObject& object);

    std::map<int, Blueprint> _blueprints;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Handle<SceneObject>> _doomed;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _running;
    int _activeIndex = -1;
    std::optional<int> _requestedIndex;
};

}  // namespace engine
