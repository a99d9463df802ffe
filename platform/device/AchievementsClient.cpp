/*
 * Keeps the process's one client in a slot guarded by a mutex; Current returns a shared pointer,
 * so a client in use outlives its replacement by Set.
 */
#include "platform/device/AchievementsClient.h"

#include <mutex>

namespace platform {

namespace {
std::mutex mutex;
std::shared_ptr<IAchievementsClient>& Slot() {
    static std::shared_ptr<IAchievementsClient> client;
    return client;
}
}  // namespace

std::shared_ptr<IAchievementsClient> AchievementsClients::Current() {
    std::lock_guard lock(mutex);
    return Slot();
}

void AchievementsClients::Set(std::shared_ptr<IAchievementsClient> client) {
    std::lock_guard lock(mutex);
    Slot() = std::move(client);
}

}  // namespace platform
