#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/core/ServiceSettings.h"

namespace services {

class CheckSpaceService;

// The free storage the game needs before it starts, in mebibytes.
struct CheckSpaceServiceSettings : IConcreteSettings {
    using ServiceType = CheckSpaceService;
    static constexpr std::string_view kTypeName = "Services.Device.CheckSpaceServiceSettings";
    // The largest figure whose bytes still fit a signed 64-bit number.
    static constexpr std::int64_t kMaxMebibytes = INT64_MAX >> 20;

    std::int64_t RequiredMebibytes = 0;

    std::string_view SettingsTypeName() const override { return kTypeName; }

    // {"$type", "RequiredMebibytes"}; a whole number, at least 0.
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

} // namespace services
