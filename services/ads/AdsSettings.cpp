/*
 * Turns the JSON of the advertisement settings into typed objects and builds ad behaviours from
 * them. Each Read here fills a fresh object through the small field readers and returns null, with
 * the error text set, at the first value it can't accept, so a half-read object never gets out.
 * Behaviours take two steps: ReadDescription checks the JSON and keeps a tree of descriptions, and
 * Create later walks that tree to make live objects. The `where` prefix handed down the calls
 * places an error in its list entry or behaviour slot.
 */
#include "services/ads/AdsSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "services/ads/mediation/MediationAdsBehaviourConfig.h"
#include "services/ads/mediation/MediationAdsSettings.h"
#include "services/core/ServiceSettingsReader.h"

namespace services {

namespace {

// An absent or null field returns true and leaves `value` alone, so the default the caller put
// there stands. False means `error` is set.
bool ReadSeconds(const nlohmann::json& object, const char* name, float& value, std::string& error,
                 const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    // The type test comes first because get<double>() throws on a value that is not a number. The
    // range is checked as a double, before narrowing to float: 0.5 passes, while -1 and the text
    // "5" are refused.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 || it->get<double>() > 1e7) {
        error = where + "\"" + name + "\" must be a number of seconds from 0 to 10000000";
        return false;
    }
    value = it->get<float>();
    return true;
}

// Leaves the default for an absent or null field, like ReadSeconds. Only JSON booleans pass, so 0,
// 1 and "true" are errors.
bool ReadFlag(const nlohmann::json& object, const char* name, bool& value, std::string& error, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
        error = where + "\"" + name + "\" must be true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

bool ReadId(const nlohmann::json& value, std::string& id, std::string& error, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        error = where + "a placement id must be a non-empty text";
        return false;
    }
    id = value.get<std::string>();
    return true;
}

// The pointer leads into `fields`, so it is valid only while that object lives unchanged. An empty
// array is accepted and gives settings without entries.
const nlohmann::json* FindArray(const nlohmann::json& fields, const char* name, std::string& error) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_array()) {
        error = std::string("\"") + name + "\" must be an array";
        return nullptr;
    }
    return &*it;
}

// Calls itself for the slots of a composite and lengthens `where` at each level: an unknown type X
// in the second slot of a composite that itself sits in a first slot reports "Behaviour1:
// Behaviour2: unknown behaviour 'X'".
std::unique_ptr<AdvertisementBehaviourSettings::Description> ReadDescription(const nlohmann::json& value,
                                                                             std::string& error,
                                                                             const std::string& where) {
    using Description = AdvertisementBehaviourSettings::Description;
    // The contains test must precede value["$type"], since operator[] on a const JSON object
    // requires the key to exist.
    if (!value.is_object() || !value.contains("$type") || !value["$type"].is_string()) {
        error = where + "a behaviour must be an object with a \"$type\"";
        return nullptr;
    }
    auto description = std::make_unique<Description>();
    description->TypeName = value["$type"].get<std::string>();
    if (description->TypeName == DummyAdvertiseBehaviour::kTypeName) return description;
    if (description->TypeName == MediationAdsBehaviour::kTypeName) {
        description->Mediation = MediationAdsBehaviourConfig::Read(value, error, where);
        return description->Mediation ? std::move(description) : nullptr;
    }
    if (description->TypeName != AdvertisementsCompositeBehaviour::kTypeName) {
        error = where + "unknown behaviour '" + description->TypeName + "'";
        return nullptr;
    }
    if (auto index = value.find("DefaultIndex"); index != value.end() && !index->is_null()) {
        std::optional<CompositeBehaviourIndex> parsed;
        // The number is compared as long long before it is narrowed, so a large value can't wrap
        // into 0 to 3. A number written as 2.0 is not an integer to the JSON library and leaves
        // `parsed` empty, which is an error.
        if (index->is_number_integer() && index->get<long long>() >= 0 && index->get<long long>() <= 3)
            parsed = static_cast<CompositeBehaviourIndex>(index->get<int>());
        else if (index->is_string())
            parsed = ParseCompositeBehaviourIndex(index->get<std::string>());
        if (!parsed) {
            error = where + "\"DefaultIndex\" must be None, Behaviour1, Behaviour2, both, or 0 to 3";
            return nullptr;
        }
        description->DefaultIndex = *parsed;
    }
    // An absent or null slot is allowed and stays a null pointer, which Create passes on to the
    // composite. The slot name is compared as a string_view because == on two char pointers would
    // compare addresses.
    for (const char* slot : {"Behaviour1", "Behaviour2"}) {
        auto it = value.find(slot);
        if (it == value.end() || it->is_null()) continue;
        auto inner = ReadDescription(*it, error, where + slot + ": ");
        if (!inner) return nullptr;
        (std::string_view(slot) == "Behaviour1" ? description->Behaviour1 : description->Behaviour2) = std::move(inner);
    }
    return description;
}

// Relies on ReadDescription filling Mediation only for the mediation type, so its presence alone
// selects that branch. Inner behaviours are built before the composite that takes them. A
// description with an empty type name, as a default one has, gives null.
std::unique_ptr<IAdvertisementBehaviour> Create(const AdvertisementBehaviourSettings::Description& description) {
    if (description.TypeName == DummyAdvertiseBehaviour::kTypeName) return std::make_unique<DummyAdvertiseBehaviour>();
    if (description.Mediation) return description.Mediation->CreateBehaviour();
    if (description.TypeName == AdvertisementsCompositeBehaviour::kTypeName)
        return std::make_unique<AdvertisementsCompositeBehaviour>(
            description.DefaultIndex, description.Behaviour1 ? Create(*description.Behaviour1) : nullptr,
            description.Behaviour2 ? Create(*description.Behaviour2) : nullptr);
    return nullptr;
}

} // namespace

// The match is exact, including case and the single space after the comma: "Behaviour2,
// Behaviour1" gives both flags, "Behaviour1,Behaviour2" gives nullopt.
std::optional<CompositeBehaviourIndex> ParseCompositeBehaviourIndex(std::string_view text) {
    if (text == "None") return CompositeBehaviourIndex::None;
    if (text == "Behaviour1") return CompositeBehaviourIndex::Behaviour1;
    if (text == "Behaviour2") return CompositeBehaviourIndex::Behaviour2;
    if (text == "Behaviour1, Behaviour2" || text == "Behaviour2, Behaviour1")
        return CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2;
    return std::nullopt;
}

std::unique_ptr<IConcreteSettings> AdsSettings::Read(const nlohmann::json& fields, std::string& error) {
    const nlohmann::json* list = FindArray(fields, "Placements", error);
    if (!list) return nullptr;
    auto settings = std::make_unique<AdsSettings>();
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string where = "placement [" + std::to_string(i) + "]: ";
        if (!item.is_object()) {
            error = where + "not a JSON object";
            return nullptr;
        }
        auto placement = std::make_unique<AdPlacement>();
        // A missing id becomes a null value here, so ReadId reports it just as it does an empty or
        // non-text one.
        if (!ReadId(item.contains("Id") ? item["Id"] : nlohmann::json(), placement->Name, error, where)) return nullptr;
        // For the ids A, B, A the third insert finds A already there and the error starts with
        // "placement [2]: ", as positions count from 0.
        if (!seen.insert(placement->Name).second) {
            error = where + "the id '" + placement->Name + "' is given twice";
            return nullptr;
        }
        if (auto text = item.find("Text"); text != item.end() && !text->is_null()) {
            if (!text->is_string()) {
                error = where + "\"Text\" must be a text";
                return nullptr;
            }
            placement->Text = text->get<std::string>();
        }
        // The chain stops at the first reader that fails, so a later one can't overwrite its
        // error. Fields left out keep the values AdPlacement starts with.
        if (!ReadSeconds(item, "Delay", placement->Delay, error, where) ||
            !ReadFlag(item, "Preload", placement->Preload, error, where) ||
            !ReadFlag(item, "LoadAfterStart", placement->LoadAfterStart, error, where))
            return nullptr;
        settings->PlacementList.Add(std::move(placement));
    }
    return settings;
}

// One entry can give several placements the same interval. The ids are not compared with those in
// AdsSettings, so an entry for an unknown placement is read without an error.
std::unique_ptr<IConcreteSettings> AdsRequestIntervalSettings::Read(const nlohmann::json& fields, std::string& error) {
    const nlohmann::json* list = FindArray(fields, "Intervals", error);
    if (!list) return nullptr;
    auto settings = std::make_unique<AdsRequestIntervalSettings>();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        const std::string where = "interval [" + std::to_string(i) + "]: ";
        if (!item.is_object() || !item.contains("Placements") || !item["Placements"].is_array() ||
            !item.contains("Seconds")) {
            error = where + "must be an object with \"Placements\" and \"Seconds\"";
            return nullptr;
        }
        std::vector<std::string> keys;
        for (const auto& key : item["Placements"]) {
            std::string id;
            if (!ReadId(key, id, error, where)) return nullptr;
            keys.push_back(std::move(id));
        }
        // A null "Seconds" passes the presence test above and leaves this 0, which means no
        // waiting time.
        float seconds = 0;
        if (!ReadSeconds(item, "Seconds", seconds, error, where)) return nullptr;
        settings->Intervals.Add(std::move(keys), seconds);
    }
    settings->Intervals.RebuildViews();
    return settings;
}

// Unlike the optional fields, a null "Behaviour" is an error: find succeeds, then ReadDescription
// refuses it as not being an object.
std::unique_ptr<IConcreteSettings> AdvertisementBehaviourSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto it = fields.find("Behaviour");
    if (it == fields.end()) {
        error = "\"Behaviour\" is missing";
        return nullptr;
    }
    auto description = ReadDescription(*it, error, "");
    if (!description) return nullptr;
    auto settings = std::make_unique<AdvertisementBehaviourSettings>();
    settings->Behaviour = std::move(*description);
    return settings;
}

// The caller owns the result, which is null when Behaviour was never filled in.
std::unique_ptr<IAdvertisementBehaviour> AdvertisementBehaviourSettings::CreateBehaviour() const { return Create(Behaviour); }

// Pair each name with the Read of the same type: the readers share one signature, so the compiler
// can't notice a mix-up.
void RegisterAdsSettingsTypes(ConcreteSettingsTypes& types) {
    types.Register(std::string(AdsSettings::kTypeName), &AdsSettings::Read);
    types.Register(std::string(AdsRequestIntervalSettings::kTypeName), &AdsRequestIntervalSettings::Read);
    types.Register(std::string(AdvertisementBehaviourSettings::kTypeName), &AdvertisementBehaviourSettings::Read);
    types.Register(std::string(MediationAdsSettings::kTypeName), &MediationAdsSettings::Read);
}

} // namespace services
