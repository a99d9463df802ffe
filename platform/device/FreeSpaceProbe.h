#pragma once
// How much storage the device has free for the game's data: the one probe of
// this process, the desktop's statvfs unless a test (or a device build) put
// another in its place. Services take the probe when they check, so a
// replacement applies to the next check. Thread-safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class IFreeSpaceProbe {
public:
    virtual ~IFreeSpaceProbe() = default;
    // Bytes a non-privileged writer may still use on the volume of `folder`;
    // throws InvalidOperationError when the volume cannot be asked.
    virtual std::int64_t AvailableBytes(const std::filesystem::path& folder) = 0;
};

// statvfs of the folder (the working folder when the path is empty).
class StatvfsFreeSpaceProbe : public IFreeSpaceProbe {
public:
    std::int64_t AvailableBytes(const std::filesystem::path& folder) override;
};

// Answers a fixed figure, or throws the given message; counts the questions.
class FixedFreeSpaceProbe : public IFreeSpaceProbe {
public:
    explicit FixedFreeSpaceProbe(std::int64_t freeBytes) : bytes(freeBytes) {}
    std::int64_t AvailableBytes(const std::filesystem::path& folder) override;

    std::int64_t bytes;
    std::optional<std::string> error;  // thrown instead of answering while set
    int asked = 0;
};

class FreeSpaceProbes {
public:
    static std::shared_ptr<IFreeSpaceProbe> Current();
    // Null puts the statvfs probe back.
    static void Set(std::shared_ptr<IFreeSpaceProbe> probe);
};

// Puts a probe in place for its lifetime, then the earlier one back.
class ScopedFreeSpaceProbe {
public:
    explicit ScopedFreeSpaceProbe(std::shared_ptr<IFreeSpaceProbe> probe);
    ~ScopedFreeSpaceProbe();
    ScopedFreeSpaceProbe(const ScopedFreeSpaceProbe&) = delete;
    ScopedFreeSpaceProbe& operator=(const ScopedFreeSpaceProbe&) = delete;

private:
    std::shared_ptr<IFreeSpaceProbe> previous_;
};

}  // namespace platform
