#pragma once
// The content-delivery service's settings: the labels downloaded before the
// game starts, and where the desktop content system finds its catalogue and
// the folder that stands for the content server (both under the content
// folder).
//   {"$type": "Services.AssetDelivery.AssetDeliverySettings", "Labels": ["starter"],
//    "Catalogue": "streaming/content_catalogue.json", "SourceFolder": "streaming/content_server"}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nlohmann/json_fwd.hpp"
#include "services/core/ServiceSettings.h"

namespace services {

class AssetDeliveryService;

struct AssetDeliverySettings : IConcreteSettings {
    using ServiceType = AssetDeliveryService;
    static constexpr std::string_view kTypeName = "Services.AssetDelivery.AssetDeliverySettings";
    std::vector<std::string> Labels;
    std::string Catalogue = "streaming/content_catalogue.json";
    std::string SourceFolder = "streaming/content_server";
    std::string_view SettingsTypeName() const override { return kTypeName; }
    static std::unique_ptr<IConcreteSettings> Read(const nlohmann::json& fields, std::string& error);
};

}  // namespace services
