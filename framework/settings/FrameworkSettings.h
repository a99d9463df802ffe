#pragma once
// The base of the framework's settings assets. They record where the content
// tools keep their files and which platform a build is for; the game reads none
// of them at run time. They are gathered in a FrameworkSettingsCollection.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/DataAsset.h"

namespace framework {

class FrameworkSettings : public platform::DataAsset {
    HF_TYPE_BODY(FrameworkSettings)
public:
    // Takes the entry's authored fields; a field left out keeps its default.
    // Throws platform::ArgumentError naming a field of the wrong kind.
    virtual void ReadFields(const nlohmann::json& fields) = 0;

protected:
    FrameworkSettings() = default;
    void ReadText(const nlohmann::json& fields, const char* key, std::string& into) const;
    void ReadInteger(const nlohmann::json& fields, const char* key, std::int32_t& into) const;
};
HF_TYPE(FrameworkSettings, "Architecture.Core.Settings.FrameworkSettings", HF_BASES(platform::DataAsset),
        .module = "Framework", .creatable = false)

} // namespace framework
