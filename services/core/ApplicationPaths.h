#pragma once
// Two folders beside the application's data folder (the content pack):
// "<data>/Library" and "<data>/Data". Inside the editor the data folder is the
// project's assets folder, so its last 7 characters ("/Assets") go first and
// the paths point beside it, into the project.

#include <string>
#include <string_view>

namespace services {

struct ApplicationPaths {
    // Of the running engine's content folder; this build is never the editor.
    static std::string LibraryPath();
    static std::string DataPath();

    static std::string LibraryPath(std::string_view dataFolder, bool isEditor);
    static std::string DataPath(std::string_view dataFolder, bool isEditor);
};

} // namespace services
