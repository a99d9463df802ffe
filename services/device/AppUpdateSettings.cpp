#include "services/device/AppUpdateSettings.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {
bool ReadFlag(const nlohmann::json& fields, const char* name, bool& value, std::string& error) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + name + "\" must be true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}
}  // namespace

std::unique_ptr<IConcreteSettings> AppUpdateSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<AppUpdateSettings>();
    if (!ReadFlag(fields, "UsedActionRequired", settings->UsedActionRequired, error) ||
        !ReadFlag(fields, "ForceUpdate", settings->ForceUpdate, error))
        return nullptr;
    return settings;
}

} // namespace services
