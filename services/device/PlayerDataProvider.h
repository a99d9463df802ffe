#pragma once
// Where the signed-in player's profile comes from. A provider answers by
// calling the callback with a profile, on whatever thread it learns it.

#include <functional>
#include <memory>
#include <mutex>

#include "services/device/PlayerProfile.h"

namespace services {

class PlayerDataProvider {
public:
    using Callback = std::function<void(std::shared_ptr<PlayerProfile>)>;
    virtual ~PlayerDataProvider() = default;
    virtual void Initialize(Callback callback) = 0;
};

// The device's provider: keeps the callback and answers once it holds a
// profile. Nothing on this platform hands it one, so it stays silent.
class DevicePlayerDataProvider : public PlayerDataProvider {
public:
    void Initialize(Callback callback) override;
    // Gives the provider a profile; a kept callback hears it at once.
    void SetProfile(std::shared_ptr<PlayerProfile> profile);

private:
    void AnswerLocked(std::unique_lock<std::mutex>& lock);
    std::mutex mutex_;
    Callback callback_;
    std::shared_ptr<PlayerProfile> profile_;
};

// Answers at once with the profile "Admin" (tools and tests).
class FixedPlayerDataProvider : public PlayerDataProvider {
public:
    void Initialize(Callback callback) override;
};

} // namespace services
