/*
 * Turns a ContentSearch into one absolute content folder. An explicit folder settles the matter
 * alone, by success or by exception; otherwise Find takes the first entry of Candidates that
 * passes LooksLikeContent. Nothing is cached, so each search looks at the disk again.
 */
#include "platform/assets/ContentFolder.h"

#include <string>
#include <system_error>

#ifndef HF_SOURCE_CONTENT_DIR
#define HF_SOURCE_CONTENT_DIR ""
#endif

namespace platform {

ContentSearch ContentSearch::ForThisProcess(std::optional<std::filesystem::path> explicitFolder) {
    return {std::move(explicitFolder), ContentFolder::ExecutablePath(), ContentFolder::SourceTreeFolder()};
}

std::filesystem::path ContentFolder::ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : path;
}

std::filesystem::path ContentFolder::SourceTreeFolder() { return std::filesystem::path(HF_SOURCE_CONTENT_DIR); }

bool ContentFolder::LooksLikeContent(const std::filesystem::path& folder) {
    // The error_code overloads make a folder that cannot be examined count as "no" instead of
    // throwing, so the search goes on to the next candidate.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    for (const char* part : {"resources", "settings", "scenes"})
        if (std::filesystem::is_directory(folder / part, error)) return true;
    return false;
}

std::vector<std::filesystem::path> ContentFolder::Candidates(const ContentSearch& search) {
    std::vector<std::filesystem::path> candidates;
    if (!search.executable.empty()) {
        std::error_code error;
        std::filesystem::path directory = std::filesystem::absolute(search.executable, error).parent_path();
        // Stops at the root, whose parent is itself.
        while (!directory.empty()) {
            // Nearest first: /opt/game/bin/app yields /opt/game/bin/content, /opt/game/content,
            // /opt/content and /content.
            candidates.push_back(directory / "content");
            std::filesystem::path parent = directory.parent_path();
            if (parent == directory) break;
            directory = parent;
        }
    }
    if (!search.sourceTreeFolder.empty()) candidates.push_back(search.sourceTreeFolder);
    return candidates;
}

std::filesystem::path ContentFolder::Find(const ContentSearch& search) {
    std::error_code error;
    if (search.explicitFolder) {
        const auto& folder = *search.explicitFolder;
        // The explicit folder only has to exist. LooksLikeContent is not asked, so a folder with
        // none of the usual subfolders is accepted here.
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            throw ContentFolderError("Content folder '" + folder.string() + "' does not exist");
        return std::filesystem::absolute(folder, error).lexically_normal();
    }
    // Gathers the rejected candidates for the exception's message; "(nowhere)" appears when there
    // were no candidates at all.
    std::string lookedIn;
    for (const auto& candidate : Candidates(search)) {
        if (LooksLikeContent(candidate)) return std::filesystem::absolute(candidate, error).lexically_normal();
        if (!lookedIn.empty()) lookedIn += ", ";
        lookedIn += candidate.string();
    }
    throw ContentFolderError("No content folder found; looked in: " + (lookedIn.empty() ? "(nowhere)" : lookedIn));
}

} // namespace platform
