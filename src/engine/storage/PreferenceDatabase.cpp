/*
 * Stores preference entries in one SQLite table. Each SQL command runs through a Statement, which
 * turns error codes into exceptions and finalises itself. Read checks the whole file before it
 * collects the rows, and Write runs one prepared statement for each entry between BEGIN and
 * COMMIT. Statements live no longer than the call that makes them, so none is left when the
 * connection closes.
 */
#include "engine/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

class Statement {
public:
    // When preparing fails, the destructor does not run, but SQLite has then left the statement
    // null and nothing leaks.
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read; a finished statement is ready to run again.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        // The reset returns the error of a failed step, so this one check covers both a normal end
        // and a failure.
        Check(sqlite3_reset(_statement));
        return false;
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite makes no copy: the string must stay alive and unchanged
        // until the step is done, as the entries in Write do.
        Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        // The length comes from SQLite, so zero bytes inside the text survive; an empty value may
        // come back as a null pointer.
        return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                               : "";
    }

    // None for anything that the store could not have written.
    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: {
                const auto value = sqlite3_column_int64(_statement, column);
                // SQLite integers have 64 bits: 3000000000 does not fit a 32-bit int and is
                // refused rather than cut short.
                if (!std::in_range<int>(value)) return std::nullopt;
                return static_cast<int>(value);
            }
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(_connection));
    }

    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

// Create needs a file without the table, since CREATE TABLE throws when it already exists.
PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file, Mode mode)
    : _connection(nullptr, sqlite3_close) {
    const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is tested and gets closed either way.
    _connection.reset(connection);
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));

    // The value column has no declared type, so that each entry keeps its own.
    if (mode == Mode::Create) Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceEntries PreferenceDatabase::Read() {
    if (Statement check(_connection.get(), "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok")
        throw std::runtime_error("the integrity check failed");

    PreferenceEntries entries;
    Statement rows(_connection.get(), "SELECT key, value FROM preferences");
    while (rows.Step()) {
        // An entry with an unreadable value is left out, and the rest still load.
        if (auto value = rows.Value(1)) entries.emplace(rows.Text(0), std::move(*value));
    }
    return entries;
}

// A throw in here leaves the transaction open; closing the connection is what rolls it back.
void PreferenceDatabase::Write(const PreferenceEntries& entries) {
    Execute("BEGIN IMMEDIATE");
    Statement insert(_connection.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : entries) {
        insert.Bind(1, key);
        std::visit([&](const auto& held) { insert.Bind(2, held); }, value);
        // The step also resets the statement, which makes it ready for the next entry and leaves
        // nothing pending at COMMIT.
        insert.Step();
    }
    Execute("COMMIT");
}

void PreferenceDatabase::Execute(const char* sql) {
    Statement(_connection.get(), sql).Step();
}

}  // namespace engine
