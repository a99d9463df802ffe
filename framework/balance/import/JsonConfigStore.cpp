#include "framework/balance/import/JsonConfigStore.h"

#include "platform/runtime/Errors.h"

namespace framework::detail {

void WriteConfigFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Written beside the file first, so a failed write leaves the old table whole.
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) throw platform::InvalidOperationError("Cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
    platform::Log::Info("Path: " + path.string());
}

std::optional<std::string> ReadConfigFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace framework::detail
