#pragma once
// Looks inside a preferences file directly, without the store's own loading, so
// that tests see what is really on disk.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/prefs/SqliteConnection.h"

namespace platform::testing {

inline std::string IntegrityCheck(const std::filesystem::path& file) {
    SqliteConnection db(file);
    SqliteStatement check(db, "PRAGMA integrity_check");
    std::string result;
    while (check.Step()) result += check.ColumnText(0);
    return result;
}

inline std::int64_t RowCount(const std::filesystem::path& file) {
    SqliteConnection db(file);
    return db.QueryInt(
        "SELECT (SELECT count(*) FROM ints) + (SELECT count(*) FROM floats) + "
        "(SELECT count(*) FROM strings)");
}

inline void ExecuteSql(const std::filesystem::path& file, const char* sql) {
    SqliteConnection db(file);
    db.Execute(sql);
}

}  // namespace platform::testing
