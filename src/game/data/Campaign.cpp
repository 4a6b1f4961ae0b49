#include "game/data/Campaign.h"

#include "engine/storage/Preferences.h"
#include "game/data/SavedKeys.h"

#include <algorithm>

namespace Game::Campaign {

// Nothing saved is trusted to fit: with 25 levels the last chapter is 2, so a saved 7 gives 3.
int SavedChapter(std::size_t levelCount) {
    return std::clamp(engine::Preferences::current().GetInt(SavedKeys::kLastChapter), 0, LastChapterOf(levelCount) + 1);
}

}  // namespace Game::Campaign
