// One open SQLite file with a table of preference entries. Every failure is thrown as a std::runtime_error.
#pragma once

#include "engine/storage/PreferenceEntries.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

class PreferenceDatabase {
public:
    enum class Mode { Open, Create };

    PreferenceDatabase(const std::filesystem::path& file, Mode mode);

    // Checks the file's structure and returns all of its entries.
    PreferenceEntries Read();

    // Adds or replaces the entries in one transaction. After a failure the database must be closed.
    void Write(const PreferenceEntries& entries);

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine
