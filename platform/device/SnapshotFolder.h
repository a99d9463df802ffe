#pragma once
// Saved-games snapshots kept as files in one folder, so that several data
// folders (several "devices") pointed at the same folder share them.
//
// One file per snapshot: a first line of JSON metadata (file name,
// description, played and modified ticks, byte count), then the bytes. A
// snapshot is written to a temporary file, flushed to disk and renamed over
// its name, so a process killed during a write leaves the earlier file or the
// new one whole. A file whose byte count does not match its metadata, or that
// cannot be read, is skipped.
//
// The snapshot's file name never becomes a path as it is: every character
// outside [A-Za-z0-9._-] is written as %XX, so a name cannot leave the folder.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/SavedGamesClient.h"

namespace platform {

class SnapshotFolder {
public:
    explicit SnapshotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }

    // The complete snapshots, by file name.
    std::vector<SnapshotMetadata> List() const;
    std::optional<SnapshotMetadata> Find(const std::string& fileName) const;
    std::optional<std::vector<std::byte>> Read(const std::string& fileName) const;
    // False when the file could not be written; the earlier snapshot stays.
    bool Write(const SnapshotMetadata& metadata, const std::vector<std::byte>& bytes) const;
    void Remove(const std::string& fileName) const;

    // Called after each part of a write reached the temporary file (kill tests).
    void SetWriteObserver(std::function<void(std::size_t written)> observer) { observer_ = std::move(observer); }

    // The file's name on disk for a snapshot's file name.
    static std::string DiskName(const std::string& fileName);

private:
    struct Loaded {
        SnapshotMetadata metadata;
        std::vector<std::byte> bytes;
    };
    std::optional<Loaded> Load(const std::filesystem::path& path, bool withBytes) const;

    std::filesystem::path folder_;
    std::function<void(std::size_t)> observer_;
};

}  // namespace platform
