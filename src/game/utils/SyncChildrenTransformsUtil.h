// Copies the local poses of one object's children to the children of others, every frame.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Game {

struct SyncChildrenTransformsUtilFields {
    Handle<SceneObject> fromRoot;
    std::vector<Handle<SceneObject>> toRoots;
};

class SyncChildrenTransformsUtil : public Component, public SyncChildrenTransformsUtilFields {
public:
    explicit SyncChildrenTransformsUtil(SyncChildrenTransformsUtilFields fields)
        : SyncChildrenTransformsUtilFields(std::move(fields)) {}

private:
    void OnFrame() override;
};

}  // namespace Game
