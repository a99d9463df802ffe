#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class UserAgreementService;

// Where the terms of use are read, and the answer a run without a window
// gives (for that run only: nothing is stored).
struct UserAgreementSettings : IConcreteSettings {
    using ServiceType = UserAgreementService;
    static constexpr std::string_view kTypeName = "Services.Device.UserAgreementSettings";

    std::string AgreementLink;
    bool AgreeWithoutWindow = false;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "AgreementLink", "AgreeWithoutWindow"}; the link must be an
    // http or https address when given.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
