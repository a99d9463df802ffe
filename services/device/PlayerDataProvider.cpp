/*
 * Pairs a callback with a profile under one mutex: Initialize and SetProfile may come in either
 * order, and the call that completes the pair answers on its own thread.
 */
#include "services/device/PlayerDataProvider.h"

namespace services {

void DevicePlayerDataProvider::Initialize(Callback callback) {
    std::unique_lock lock(mutex_);
    callback_ = std::move(callback);
    AnswerLocked(lock);
}

void DevicePlayerDataProvider::SetProfile(std::shared_ptr<PlayerProfile> profile) {
    std::unique_lock lock(mutex_);
    profile_ = std::move(profile);
    AnswerLocked(lock);
}

void DevicePlayerDataProvider::AnswerLocked(std::unique_lock<std::mutex>& lock) {
    if (!profile_ || !callback_) return;
    // Copied rather than moved out, so a later SetProfile answers the same callback again.
    Callback callback = callback_;
    auto profile = profile_;
    lock.unlock();  // the callback may call back into the provider
    callback(std::move(profile));
}

void FixedPlayerDataProvider::Initialize(Callback callback) {
    if (callback) callback(std::make_shared<PlayerProfile>("Admin"));
}

} // namespace services
