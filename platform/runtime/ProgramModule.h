#pragma once
// Opens a module built with the program (a shared object loaded on demand,
// such as the HTTP transport or the window front end), from where the build
// and the installed layout put it.
//
// Both places are found from the running executable's own directory: beside
// it, then in ../lib/hollowfield/. No environment variable or search path takes
// part. A module is opened once and never closed (its code may still run at
// exit), and its one exported entry function is what the caller gets.

#include <string>
#include <vector>

namespace platform {

class ProgramModule {
public:
    // Where a module of this file name is looked for, in order.
    static std::vector<std::string> CandidatePaths(const std::string& fileName);

    // Opens the module at path (absolute) and finds its entry function; null
    // with error naming the path and `what` (for messages: "the HTTP module").
    static void* OpenEntry(const std::string& path, const char* entryName, const std::string& what,
                           std::string& error);

    // The entry function of the first candidate that exists (later ones are
    // not tried when it cannot be opened), its path in `path`; null with error
    // naming the paths looked at.
    static void* FindEntry(const std::string& fileName, const char* entryName, const std::string& what,
                           std::string& path, std::string& error);

    // The same for a module whose entry function returns a table of function
    // pointers beginning with its version: a table of another version is an
    // error ("... does not match this program").
    template <class Table>
    static const Table* OpenTable(const std::string& path, const char* entryName, int version,
                                  const std::string& what, std::string& error) {
        return TableFrom<Table>(OpenEntry(path, entryName, what, error), version, path, what, error);
    }
    template <class Table>
    static const Table* FindTable(const std::string& fileName, const char* entryName, int version,
                                  const std::string& what, std::string& error) {
        std::string path;
        void* entry = FindEntry(fileName, entryName, what, path, error);
        return TableFrom<Table>(entry, version, path, what, error);
    }

private:
    template <class Table>
    static const Table* TableFrom(void* entry, int version, const std::string& path, const std::string& what,
                                  std::string& error) {
        if (!entry) return nullptr;
        const Table* table = reinterpret_cast<const Table* (*)()>(entry)();
        if (table && table->version == version) return table;
        error = what + " " + path + " does not match this program";
        return nullptr;
    }
};

} // namespace platform
