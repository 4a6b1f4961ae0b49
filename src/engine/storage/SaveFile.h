// Keeps the preference entries safe on disk: it shuts out a second copy of the game, makes a backup at every good
// start, and falls back on that backup when the save is damaged.
#pragma once

#include "engine/storage/FolderLock.h"
#include "engine/storage/PreferenceDatabase.h"

#include <optional>

namespace engine {

class SaveFile {
public:
    // Throws FolderInUse when another copy of the game is running.
    explicit SaveFile(const std::filesystem::path& folder);

    // The saved entries: those of the backup when the save is damaged, and none when there is nothing to go by.
    PreferenceEntries Load();

    // Saves `changes`, which `all` includes, whole or not at all. Throws when the disk refuses.
    void Save(const PreferenceEntries& changes, const PreferenceEntries& all);

private:
    PreferenceEntries Recover(std::string_view damage);
    void BackUp(const PreferenceEntries& entries) const;
    void Rewrite(const PreferenceEntries& entries);
    void MoveDamagedSaveAside();

    std::filesystem::path _file;
    std::filesystem::path _backup;
    std::optional<FolderLock> _lock;
    std::optional<PreferenceDatabase> _database;  // none until the file is known to be sound
    bool _damaged = false;
};

}  // namespace engine
