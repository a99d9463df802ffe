#pragma once
// Small readers for the members of behaviour-settings objects; .cpp use only.

#include <nlohmann/json.hpp>

#include <string>

namespace services::detail {

// Each returns false (with error set) when the member exists with the wrong
// kind; an absent member leaves the value as it is.
inline bool ReadText(const nlohmann::json& fields, const char* name, std::string& value, std::string& error) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + name + "\" must be a text";
        return false;
    }
    value = it->get<std::string>();
    return true;
}

inline bool ReadFlag(const nlohmann::json& fields, const char* name, bool& value, std::string& error) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + name + "\" must be true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

inline bool ReadInt(const nlohmann::json& fields, const char* name, int& value, int minimum, std::string& error) {
    auto it = fields.find(name);
    if (it == fields.end() || it->is_null()) return true;
    if (!it->is_number_integer() || it->get<long long>() < minimum || it->get<long long>() > 1'000'000) {
        error = std::string("\"") + name + "\" must be a whole number of at least " + std::to_string(minimum);
        return false;
    }
    value = it->get<int>();
    return true;
}

// A text member that must be one of the known ids; an unknown id is an error
// that lists them.
template <class Ids>
bool ReadChoice(const nlohmann::json& fields, const char* name, const Ids& known, std::string& value,
                std::string& error) {
    if (!ReadText(fields, name, value, error)) return false;
    std::string list;
    for (const auto& id : known) {
        if (id == value) return true;
        list += (list.empty() ? "" : ", ") + std::string(id);
    }
    error = "unknown behaviour '" + value + "' (known: " + list + ")";
    return false;
}

} // namespace services::detail
