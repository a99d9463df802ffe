#pragma once
// Finding the content pack. Only the composition root searches (the app at
// start-up); EngineOptions and AssetDatabaseOptions take the result and never
// search. The order:
//   1. the folder given explicitly (--content-dir or a setting); it must exist,
//      and nothing else is tried when it is given;
//   2. beside the executable: <exe dir>/content, then <exe dir>/../content and
//      so on up to the file system root;
//   3. the source tree's content/, compiled in.
// A candidate counts when it is a folder holding resources/, settings/ or scenes/.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/runtime/Errors.h"

namespace platform {

// No content folder was found; the message names every place looked at.
class ContentFolderError : public Error {
public:
    using Error::Error;
};

struct ContentSearch {
    std::optional<std::filesystem::path> explicitFolder;
    // The running program; empty skips step 2.
    std::filesystem::path executable;
    // Empty skips step 3.
    std::filesystem::path sourceTreeFolder;

    // The process's own executable and the compiled-in source tree folder.
    static ContentSearch ForThisProcess(std::optional<std::filesystem::path> explicitFolder = std::nullopt);
};

class ContentFolder {
public:
    // The folder to use, absolute. Throws ContentFolderError: "Content folder
    // '<path>' does not exist" for a missing explicit folder, else "No content
    // folder found; looked in: <candidates>".
    static std::filesystem::path Find(const ContentSearch& search);
    // Steps 2 and 3 in order, whether or not they exist.
    static std::vector<std::filesystem::path> Candidates(const ContentSearch& search);
    static bool LooksLikeContent(const std::filesystem::path& folder);

    // /proc/self/exe, or empty when it cannot be read.
    static std::filesystem::path ExecutablePath();
    // The repository's content/ as it was when this was compiled.
    static std::filesystem::path SourceTreeFolder();
};

} // namespace platform
