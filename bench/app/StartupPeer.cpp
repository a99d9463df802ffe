// The start-up peer: opens <folder>/prefs.sqlite and reads every row, the least
// any start of the game has to do.

#include <sqlite3.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    std::string file = std::string(argv[1]) + "/prefs.sqlite";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return 1;
    long rows = 0;
    for (const char* sql : {"SELECT key, value FROM ints", "SELECT key, bits FROM floats", "SELECT key, value FROM strings"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) continue;
        while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return rows >= 0 ? 0 : 1;
}
