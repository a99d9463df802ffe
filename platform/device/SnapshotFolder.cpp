#include "platform/device/SnapshotFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"

namespace platform {

namespace {

constexpr std::string_view kSuffix = ".snapshot";
constexpr std::size_t kWritePart = 64 * 1024;

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string SnapshotFolder::DiskName(const std::string& fileName) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : fileName) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || c == '.';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // "." and ".." stay inside the folder once the suffix is added.
    return out + std::string(kSuffix);
}

std::optional<SnapshotFolder::Loaded> SnapshotFolder::Load(const std::filesystem::path& path, bool withBytes) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string header;
    if (!std::getline(in, header)) return std::nullopt;
    Loaded loaded;
    std::size_t size = 0;
    try {
        auto json = nlohmann::json::parse(header);
        loaded.metadata.FileName = json.at("fileName").get<std::string>();
        loaded.metadata.Description = json.at("description").get<std::string>();
        loaded.metadata.TotalTimePlayed = TimeSpan(json.at("playedTicks").get<std::int64_t>());
        loaded.metadata.LastModifiedTimestamp = DateTime(json.at("modifiedTicks").get<std::int64_t>(), DateTimeKind::Utc);
        size = json.at("size").get<std::size_t>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::streamoff start = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    if (start < 0 || end - start != static_cast<std::streamoff>(size)) return std::nullopt;
    if (withBytes) {
        loaded.bytes.resize(size);
        in.seekg(start);
        if (size > 0 && !in.read(reinterpret_cast<char*>(loaded.bytes.data()), static_cast<std::streamsize>(size)))
            return std::nullopt;
    }
    return loaded;
}

std::vector<SnapshotMetadata> SnapshotFolder::List() const {
    std::vector<SnapshotMetadata> list;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= kSuffix.size() || name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
            continue;
        if (auto loaded = Load(entry.path(), false)) list.push_back(std::move(loaded->metadata));
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.FileName < b.FileName; });
    return list;
}

std::optional<SnapshotMetadata> SnapshotFolder::Find(const std::string& fileName) const {
    auto loaded = Load(folder_ / DiskName(fileName), false);
    if (!loaded || loaded->metadata.FileName != fileName) return std::nullopt;
    return loaded->metadata;
}

std::optional<std::vector<std::byte>> SnapshotFolder::Read(const std::string& fileName) const {
    auto loaded = Load(folder_ / DiskName(fileName), true);
    if (!loaded || loaded->metadata.FileName != fileName) return std::nullopt;
    return std::move(loaded->bytes);
}

bool SnapshotFolder::Write(const SnapshotMetadata& metadata, const std::vector<std::byte>& bytes) const {
    static std::atomic<int> counter{0};
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto target = folder_ / DiskName(metadata.FileName);
    const auto temporary = folder_ / ("." + DiskName(metadata.FileName) + ".tmp-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(counter++));
    nlohmann::json header = {{"fileName", metadata.FileName},
                             {"description", metadata.Description},
                             {"playedTicks", metadata.TotalTimePlayed.Ticks()},
                             {"modifiedTicks", metadata.LastModifiedTimestamp.Ticks()},
                             {"size", bytes.size()}};
    const std::string headerText = header.dump() + "\n";

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("[SnapshotFolder] Cannot write " + temporary.string());
        return false;
    }
    bool ok = WriteAll(fd, headerText.data(), headerText.size());
    const char* data = reinterpret_cast<const char*>(bytes.data());
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const std::size_t part = std::min(kWritePart, bytes.size() - done);
        ok = WriteAll(fd, data + done, part);
        done += part;
        if (ok && observer_) observer_(done);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) ok = std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temporary, error);
        Log::Error("[SnapshotFolder] Cannot write the snapshot " + target.string());
        return false;
    }
    SyncFolder(folder_);
    return true;
}

void SnapshotFolder::Remove(const std::string& fileName) const {
    std::error_code error;
    std::filesystem::remove(folder_ / DiskName(fileName), error);
    SyncFolder(folder_);
}

}  // namespace platform
