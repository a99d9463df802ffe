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
    // Read in pieces and stopped at the bound, so a runaway file costs no more than that.
    std::string text;
    char chunk[1 << 16];
    while (in && text.size() <= kMaxConfigFileBytes) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (text.size() > kMaxConfigFileBytes)
        throw platform::FormatError(path.string() + " is larger than " + std::to_string(kMaxConfigFileBytes) +
                                    " bytes: not read");
    return text;
}

} // namespace framework::detail
