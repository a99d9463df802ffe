/*
 * Holds the migrated values by key and passes them to fields in two ways: a field pulls its value
 * through Fetch and Provide, and SetValue pushes later changes to the fields Provide has
 * remembered. Load and ToJson turn the map into JSON text and back; Load does not notify fields.
 */
#include "game/core/migration/MigratableValuesStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kNullMapMessage = "storedMap can not be null or empty.";

} // namespace

std::string MigratableKeyName(MigratableKey key) {
    if (auto name = platform::EnumNames<MigratableKey>::Name(key)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(key));
}

std::string_view MigratableKindName(const MigratableScalar& value) {
    // The order must follow the alternatives of MigratableScalar, because index() picks the name:
    // an int64 has index 1 and gives "Int64".
    static constexpr std::string_view kNames[] = {"Boolean", "Int64", "Double", "String"};
    return kNames[value.index()];
}

MigratableValuesStore* MigratableValuesStore::Current() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<MigratableValuesStore>() : nullptr;
}

void MigratableValuesStore::SetCurrent(MigratableValuesStore* store) {
    if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<MigratableValuesStore>(store);
}

void MigratableValuesStore::SetValue(MigratableKey key, MigratableScalar value) {
    // Stored before the fields are told, so a field made inside a handler already gets the new
    // value.
    values_.insert_or_assign(key, value);
    std::erase_if(fields_, [](const platform::WeakRef<MigratableField>& field) { return !field.Get(); });
    // A copy: a field's handler may make or drop fields.
    const std::vector<platform::WeakRef<MigratableField>> fields = fields_;
    // Each reference is resolved again here, as an earlier handler may have destroyed the field.
    for (const auto& weak : fields)
        if (MigratableField* field = weak.Get(); field && field->Key() == key) field->OnValueChanged(value);
}

bool MigratableValuesStore::Load(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        values_.clear();
        return true;
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(*json);
    } catch (const std::exception&) {
        // A discarded value is neither null nor an object, so broken text passes the null check
        // and is reported below together with the text itself.
        parsed = nlohmann::json::value_t::discarded;
    }
    if (parsed.is_null()) {
        platform::Log::Error(kNullMapMessage);
        return false;
    }
    // Filled aside, so an unknown key or an unsupported value halfway through leaves the old map
    // untouched.
    std::map<MigratableKey, MigratableScalar> read;
    bool readable = parsed.is_object();
    if (readable)
        for (const auto& [name, value] : parsed.items()) {
            const auto key = platform::EnumNames<MigratableKey>::Parse(name);
            if (!key) {
                readable = false;
                break;
            }
            // Whole numbers must be tested before numbers in general, which include them: 3 is
            // read as int64, 3.0 as double.
            if (value.is_boolean())
                read[*key] = value.get<bool>();
            else if (value.is_number_integer())
                read[*key] = value.get<std::int64_t>();
            else if (value.is_number())
                read[*key] = value.get<double>();
            else if (value.is_string())
                read[*key] = value.get<std::string>();
            else {
                readable = false;
                break;
            }
        }
    if (!readable) {
        platform::Log::Error("Can not deserialize migratableValuesMap with json-string '" + *json + "'.");
        platform::Log::Error(kNullMapMessage);
        return false;
    }
    values_ = std::move(read);
    return true;
}

std::string MigratableValuesStore::ToJson() const {
    // Ordered, so members come out in the map's key order and not sorted by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, name = MigratableKeyName(key)](const auto& v) { out[name] = v; }, value);
    return out.dump();
}

std::optional<MigratableScalar> MigratableValuesStore::Provide(MigratableField& field, MigratableKey key) {
    const bool known = std::any_of(fields_.begin(), fields_.end(),
                                   [&](const platform::WeakRef<MigratableField>& weak) { return weak.Get() == &field; });
    // The field is remembered even when no value is found. If its constructor then throws, the
    // weak reference empties and the next SetValue removes it.
    if (!known) fields_.emplace_back(&field);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

MigratableScalar MigratableField::Fetch() {
    MigratableValuesStore* store = MigratableValuesStore::Current();
    // A missing store and a missing value end in the same error.
    std::optional<MigratableScalar> value = store ? store->Provide(*this, key_) : std::nullopt;
    if (!value) ThrowNoValue();
    return std::move(*value);
}

void MigratableField::ThrowNoValue() const {
    throw MigrationError("Can not get value for the key '" + MigratableKeyName(key_) +
                         "'. Migration was not executed or was executed incorrectly.");
}

} // namespace game
