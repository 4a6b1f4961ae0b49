// The key-value store that holds the player's progress. Reads come from memory; all that a frame changed is committed
// in one transaction at its end, so a purchase is saved whole or not at all.
#pragma once

#include "engine/core/Facility.h"
#include "engine/storage/PreferenceEntries.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class SaveFile;

class Preferences : public Facility<Preferences> {
public:
    // Saves into `folder`, or nowhere when that is empty. Throws FolderInUse when another copy of the game has it.
    explicit Preferences(const std::filesystem::path& folder = {});
    ~Preferences();

    // A key that is missing, or that holds another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    // Called by the engine at the end of each frame. While the disk refuses, the changes are kept for a later try.
    void Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void SaveChanges();

    PreferenceEntries _entries;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> _valuesBeforeChange;
    std::unique_ptr<SaveFile> _file;
    bool _failing = false;
    int _framesUntilRetry = 0;
};

}  // namespace engine
