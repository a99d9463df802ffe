#include "services/device/CheckSpaceServiceSettings.h"

#include <nlohmann/json.hpp>

namespace services {

std::unique_ptr<IConcreteSettings> CheckSpaceServiceSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<CheckSpaceServiceSettings>();
    if (auto it = fields.find("RequiredMebibytes"); it != fields.end() && !it->is_null()) {
        if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX) ||
            it->get<std::int64_t>() < 0) {
            error = "\"RequiredMebibytes\" must be a whole number of at least 0";
            return nullptr;
        }
        // Too large a figure is read as given: the service's settings check refuses it.
        settings->RequiredMebibytes = it->get<std::int64_t>();
    }
    return settings;
}

} // namespace services
