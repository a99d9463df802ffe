#pragma once
// Where a review of the game is written, per platform: the store page (or our
// own page, on the desktop) for the platform and application identifier.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Application.h"
#include "services/core/ServiceSettings.h"

namespace services {

class ReviewService;

struct ReviewLink {
    platform::RuntimePlatform Platform = platform::RuntimePlatform::LinuxPlayer;
    std::string AppIdentifier;
    std::string Link;
};

struct ReviewSettings : IConcreteSettings {
    using ServiceType = ReviewService;
    static constexpr std::string_view kTypeName = "Services.Device.ReviewSettings";

    std::vector<ReviewLink> Links;

    std::string_view SettingsTypeName() const override { return kTypeName; }
    bool HasLinkFor(platform::RuntimePlatform platform) const;

    // {"$type", "Links": [{"Platform", "AppIdentifier", "Link"}]}; an unknown
    // platform name is an error naming it.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
