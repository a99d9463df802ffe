#pragma once
// Thin owners of an SQLite connection and its prepared statements, for the
// preferences store. Every failure throws SqliteFailure with SQLite's own
// message; values are always bound as parameters, never spliced into SQL.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteConnection {
public:
    // Opens read-write, creating the file (never its folder) when missing.
    explicit SqliteConnection(const std::filesystem::path& file);
    // Rolls back a transaction left open by an exception, then closes.
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs SQL text that has no parameters (pragmas, schema, BEGIN/COMMIT).
    void Execute(const char* sql);
    // The single integer a statement such as "PRAGMA user_version" returns.
    std::int64_t QueryInt(const char* sql);

    // How long a statement waits for another connection's lock before failing.
    void SetBusyTimeout(std::chrono::milliseconds wait);

    [[noreturn]] void Fail() const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. The text is copied, so it need not outlive the call.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);

    // Steps once: true while a row is available.
    bool Step();
    // Steps to completion and makes the statement ready for new parameters.
    void Run();

    // The column's storage class is INTEGER (TEXT otherwise for ColumnIsText).
    bool ColumnIsInteger(int column) const;
    bool ColumnIsText(int column) const;
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    SqliteConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace platform
