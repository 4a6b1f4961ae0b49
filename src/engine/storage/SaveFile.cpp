/*
 * Guards a database with a folder lock, a backup and rewriting by draft and rename. Load reads the
 * save and refreshes the backup from it; if reading throws, Recover takes the backup's entries and
 * rewrites the save. Save writes just the changes while a database is open, and otherwise builds
 * the whole file anew, as it does for the first save.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

// SQLite could take a journal left under this name for the new database's own and roll old pages
// back into it.
void RemoveJournalOf(const fs::path& database) {
    fs::remove(WithSuffix(database, "-journal"));
}

// Writes a complete database beside `file`, ready to be renamed over it.
fs::path WriteDraft(const fs::path& file, const PreferenceEntries& entries) {
    auto draft = WithSuffix(file, ".new");
    fs::remove(draft);
    RemoveJournalOf(draft);
    // The temporary closes its connection at the end of this statement, so the draft is finished
    // before anyone renames it.
    PreferenceDatabase(draft, PreferenceDatabase::Mode::Create).Write(entries);
    return draft;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : _file(folder / "progress.db"), _backup(folder / "progress.backup.db") {
    try {
        // FolderInUse is not a std::system_error, so it passes the handler below and reaches the
        // caller.
        _lock.emplace(folder);
    } catch (const std::system_error&) {
        // The first save tries again, and reports the failure if it lasts.
    }
}

PreferenceEntries SaveFile::Load() {
    if (std::error_code unreachable; !fs::exists(_file, unreachable)) return {};

    PreferenceEntries entries;
    try {
        entries = _database.emplace(_file, PreferenceDatabase::Mode::Open).Read();
    } catch (const std::runtime_error& damage) {
        return Recover(damage.what());
    }
    BackUp(entries);
    return entries;
}

void SaveFile::Save(const PreferenceEntries& changes, const PreferenceEntries& all) {
    if (!_database) return Rewrite(all);
    try {
        _database->Write(changes);
    } catch (const std::runtime_error&) {
        // Closing rolls back the unfinished transaction, and the next save goes through Rewrite
        // with all entries.
        _database.reset();
        throw;
    }
}

PreferenceEntries SaveFile::Recover(std::string_view damage) {
    // Load may have opened the database before reading failed, and it must be closed before the
    // file is moved.
    _database.reset();
    _damaged = true;

    PreferenceEntries entries;
    try {
        entries = PreferenceDatabase(_backup, PreferenceDatabase::Mode::Open).Read();
        Log::Warning("[Preferences] {} is damaged ({}); restored the backup of the last good start", _file.string(),
                     damage);
    } catch (const std::runtime_error&) {
        Log::Warning("[Preferences] {} is damaged ({}) and has no usable backup; starting afresh", _file.string(),
                     damage);
    }

    try {
        Rewrite(entries);
    } catch (const std::runtime_error&) {
        // The first save tries again, and reports the failure if it lasts.
    }
    return entries;
}

void SaveFile::BackUp(const PreferenceEntries& entries) const {
    try {
        // The rename replaces the old backup in one step, so a draft that fails leaves it as it
        // was.
        fs::rename(WriteDraft(_backup, entries), _backup);
    } catch (const std::runtime_error& failure) {
        Log::Info("[Preferences] Kept the previous backup: {}", failure.what());
    }
}

void SaveFile::Rewrite(const PreferenceEntries& entries) {
    if (!_lock) _lock.emplace(_file.parent_path());

    // The draft is complete before the old save is touched, so a full disk leaves that save in
    // place.
    const auto draft = WriteDraft(_file, entries);
    if (_damaged) MoveDamagedSaveAside();
    RemoveJournalOf(_file);
    fs::rename(draft, _file);
    _database.emplace(_file, PreferenceDatabase::Mode::Open);
}

void SaveFile::MoveDamagedSaveAside() {
    fs::path aside;
    // Takes the first free number: with 1 and 2 in use, the save becomes number 3.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = _file.parent_path() / fmt::format("progress.damaged-{}.db", number);

    if (fs::exists(_file)) fs::rename(_file, aside);
    // Cleared so that a later rewrite does not move a sound save aside.
    _damaged = false;
    Log::Info("[Preferences] The damaged save is kept as {}", aside.string());
}

}  // namespace engine
