#pragma once
// The current player's profile as the game shows it: the display name and,
// once a provider hands one over, the avatar.

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace services {

class PlayerProfile {
public:
    explicit PlayerProfile(std::string displayName) : displayName_(std::move(displayName)) {}

    const std::string& DisplayName() const { return displayName_; }
    // None until a provider gives one.
    const std::shared_ptr<platform::Sprite>& Avatar() const { return avatar_; }
    void SetAvatar(std::shared_ptr<platform::Sprite> avatar) { avatar_ = std::move(avatar); }

private:
    std::string displayName_;
    std::shared_ptr<platform::Sprite> avatar_;
};

} // namespace services
