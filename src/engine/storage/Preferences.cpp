/*
 * Answers reads from a map and notes, for each key that is set, what it held before the first
 * change since the last save. Commit passes the real differences to the save file; when that
 * throws, the notes stay and a later frame tries again. Without a folder there is no save file,
 * and no changes are noted.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kFramesBetweenRetries = 30;

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    _file = std::make_unique<SaveFile>(folder);
    _entries = _file->Load();
}

Preferences::~Preferences() {
    // Ends any wait for a retry, so that the last Commit really tries to save.
    _framesUntilRetry = 0;
    Guarded([this] { Commit(); });
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() ? std::get_if<T>(&entry->second) : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value != nullptr && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, added] = _entries.try_emplace(std::string(key));
    // Only the first old value is kept: 5 set to 6 and back to 5 compares equal later and is not
    // written. An empty optional marks a key that did not exist.
    if (_file) _valuesBeforeChange.try_emplace(entry->first, added ? std::nullopt : std::optional(entry->second));
    entry->second = std::move(value);
}

void Preferences::Commit() {
    // After a failure the count starts at 30, so 29 calls return here and the 30th tries again.
    if (_valuesBeforeChange.empty() || --_framesUntilRetry > 0) return;
    try {
        SaveChanges();
        _framesUntilRetry = 0;
        if (std::exchange(_failing, false)) Log::Info("[Preferences] Progress is being saved again");
    } catch (const std::runtime_error& failure) {
        _framesUntilRetry = kFramesBetweenRetries;
        if (!std::exchange(_failing, true))
            Log::Error("[Preferences] Cannot save progress ({}); going on from memory", failure.what());
    }
}

void Preferences::SaveChanges() {
    PreferenceEntries changes;
    for (const auto& [key, before] : _valuesBeforeChange) {
        if (const auto& value = _entries.at(key); before != value) changes.emplace(key, value);
    }
    // While failing, even an empty set of changes is saved; otherwise values that were set back
    // would pass for a recovered disk without touching it.
    if (!changes.empty() || _failing) _file->Save(changes, _entries);
    _valuesBeforeChange.clear();
}

}  // namespace engine
