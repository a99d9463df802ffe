#pragma once
// Where the game keeps what it writes (preferences, saves, downloaded bundles):
// the --data-dir folder when given, else $XDG_DATA_HOME/hollowfield, else
// $HOME/.local/share/hollowfield. Only the app resolves it; the engine is given
// the folder and never searches.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/Errors.h"

namespace platform {

// No data folder could be found or created; the message names the path.
class DataFolderError : public Error {
public:
    using Error::Error;
};

class DataFolder {
public:
    // The environment variables the default depends on; unset or empty means absent.
    struct Environment {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;

        static Environment FromProcess();
    };

    static constexpr const char* AppFolderName = "hollowfield";

    // The folder to use, made absolute. A relative $XDG_DATA_HOME is ignored, as
    // the XDG rules ask. Throws DataFolderError for an empty flag, or when neither
    // variable gives a folder.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& flag, const Environment& env);

    // Creates the folder and its parents when missing and returns it. Throws
    // DataFolderError naming the path when it cannot be created or is not a folder.
    static std::filesystem::path Create(const std::filesystem::path& folder);

    // Resolve, then Create.
    static std::filesystem::path Prepare(const std::optional<std::filesystem::path>& flag, const Environment& env);
};

}  // namespace platform
