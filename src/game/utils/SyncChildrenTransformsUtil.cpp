/*
 * Mirrors children by their index in each root.
 */
#include "game/utils/SyncChildrenTransformsUtil.h"

namespace Game {

void SyncChildrenTransformsUtil::OnFrame() {
    const auto& sources = fromRoot->children();
    for (const Handle<SceneObject>& root : toRoots) {
        // The shorter list sets the limit: with five sources and three copies, the last two
        // sources are skipped; surplus copies keep their pose.
        for (std::size_t i = 0; i < std::min(sources.size(), root->children().size()); ++i) {
            SceneObject& copy = *root->children()[i];
            copy.setLocalPosition(sources[i]->localPosition());
            copy.setLocalRotation(sources[i]->localRotation());
            copy.setLocalScale(sources[i]->localScale());
        }
    }
}

}  // namespace Game
