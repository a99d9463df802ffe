/*
 * Wraps the SQLite C calls so that handles are released by destructors and error codes become
 * exceptions. A connection is opened first, statements are prepared against it, parameters are
 * bound, and then Step or Run executes them. Statements report errors through their connection's
 * Fail, so the connection must outlive them.
 */
#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {

namespace {

// Long enough to ride out another process's commit, short enough that a save
// against a stuck lock fails (and stays pending) rather than freezing the game.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    // NOMUTEX drops SQLite's own locking of the connection, so two threads must not use it at the
    // same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it carries the detailed
        // message. The text is copied before the close frees it, and the close is done here
        // because a throwing constructor never reaches the destructor.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteFailure(message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

void SqliteConnection::SetBusyTimeout(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
}

SqliteConnection::~SqliteConnection() {
    if (!db_) return;
    // Autocommit is off only between BEGIN and its COMMIT or ROLLBACK. The result is ignored,
    // since a destructor has no way to report it.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

void SqliteConnection::Execute(const char* sql) {
    // Runs each statement of a semicolon-separated text in turn and stops at the first that fails;
    // earlier ones keep their effect unless a transaction encloses them.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

std::int64_t SqliteConnection::QueryInt(const char* sql) {
    SqliteStatement statement(*this, sql);
    if (!statement.Step()) throw SqliteFailure(std::string("no result from ") + sql);
    return statement.ColumnInt(0);
}

void SqliteConnection::Fail() const {
    throw SqliteFailure(sqlite3_errmsg(db_));
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const char* sql) : connection_(connection) {
    if (sqlite3_prepare_v2(connection.Handle(), sql, -1, &statement_, nullptr) != SQLITE_OK) connection.Fail();
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        connection_.Fail();
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) connection_.Fail();
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Fail never returns, so no value is needed after it.
    connection_.Fail();
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    // SQLite refuses new parameters on a statement that has been stepped but not reset. Clearing
    // then sets the old ones to NULL, so none leaks into the next run.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::ColumnIsInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::ColumnIsText(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    // SQLite converts other types instead of failing, text such as abc giving 0, so check
    // ColumnIsInteger first.
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked for after the text, because fetching it may convert the value and change its length.
    // Using the size keeps embedded zero bytes.
    int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace platform
