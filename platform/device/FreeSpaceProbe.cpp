/*
 * Works out a volume's free bytes and holds the probe that the whole process shares. Current and
 * Set reach one slot under its mutex, and ScopedFreeSpaceProbe uses both to swap a probe in and
 * back out. The lock covers the slot only, not the AvailableBytes calls made on a probe once it is
 * handed out.
 */
#include "platform/device/FreeSpaceProbe.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>

#include "platform/runtime/Errors.h"

namespace platform {

std::int64_t StatvfsFreeSpaceProbe::AvailableBytes(const std::filesystem::path& folder) {
    const std::string path = folder.empty() ? std::string(".") : folder.string();
    struct statvfs stats {};
    if (statvfs(path.c_str(), &stats) != 0)
        throw InvalidOperationError("[FreeSpaceProbe] Cannot read the free space of '" + path +
                                    "': " + std::strerror(errno));
    // f_bavail counts blocks of f_frsize that an ordinary process may still use.
    const unsigned long long blocks = stats.f_bavail;
    // A file system that reports no fragment size is measured by its block size instead.
    const unsigned long long size = stats.f_frsize ? stats.f_frsize : stats.f_bsize;
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    // Divides first because the product could overflow: with a size of 4096 the limit is
    // 2251799813685247 blocks, and more than that answers the largest int64. The zero test keeps
    // the division valid; a zero size then answers 0.
    if (size != 0 && blocks > kMax / size) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(blocks * size);
}

std::int64_t FixedFreeSpaceProbe::AvailableBytes(const std::filesystem::path&) {
    // Counted before the throw, so failed questions count too.
    ++asked;
    if (error) throw InvalidOperationError(*error);
    return bytes;
}

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<IFreeSpaceProbe> probe;
};

Slot& State() {
    // Built on the first call, so the slot is ready even for a caller that runs during static
    // initialization.
    static Slot slot;
    return slot;
}

}  // namespace

std::shared_ptr<IFreeSpaceProbe> FreeSpaceProbes::Current() {
    std::lock_guard lock(State().mutex);
    if (!State().probe) State().probe = std::make_shared<StatvfsFreeSpaceProbe>();
    return State().probe;
}

void FreeSpaceProbes::Set(std::shared_ptr<IFreeSpaceProbe> probe) {
    std::lock_guard lock(State().mutex);
    State().probe = std::move(probe);
}

// previous_ is taken before the body replaces the probe. Nested scopes must end in reverse order,
// or an outer probe comes back too early.
ScopedFreeSpaceProbe::ScopedFreeSpaceProbe(std::shared_ptr<IFreeSpaceProbe> probe) : previous_(FreeSpaceProbes::Current()) {
    FreeSpaceProbes::Set(std::move(probe));
}

ScopedFreeSpaceProbe::~ScopedFreeSpaceProbe() { FreeSpaceProbes::Set(std::move(previous_)); }

}  // namespace platform
