/*
 * Stores companion records by GUID and converts them to and from JSON. Lookups walk the entries in
 * order, and Set goes through Find, so an id it has stored is replaced rather than added twice.
 * Write produces one object with the GUIDs as keys; Read rebuilds the map from such an object
 * through Set, dropping a bad record with a warning so that the others still load.
 */
#include "game/actors/companions/CompanionEntity.h"

#include <algorithm>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::CompanionsData);

namespace game {

CompanionEntityData* CompanionDataMap::Find(const platform::Guid& id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
    return it == entries_.end() ? nullptr : &it->second;
}

// The cast only lets both forms share one search; nothing is changed, and the caller gets a
// pointer to const.
const CompanionEntityData* CompanionDataMap::Find(const platform::Guid& id) const {
    return const_cast<CompanionDataMap*>(this)->Find(id);
}

// An existing record is overwritten where it stands, so it keeps its place in the order of the
// entries.
void CompanionDataMap::Set(const platform::Guid& id, const CompanionEntityData& data) {
    if (CompanionEntityData* existing = Find(id)) *existing = data;
    else entries_.emplace_back(id, data);
}

bool CompanionDataMap::Erase(const platform::Guid& id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

} // namespace game

namespace platform {

void JsonCodec<game::CompanionDataMap>::Write(nlohmann::ordered_json& out, const game::CompanionDataMap& value) {
    // Starting from an empty object makes an empty map come out as {} instead of null, which Read
    // would refuse.
    out = nlohmann::ordered_json::object();
    for (const auto& [id, data] : value.Entries())
        out[id.ToString()] = {{"companionType", data.companionType},
                              {"endDateTime", data.endDateTime},
                              {"activateTime", data.activateTime}};
}

void JsonCodec<game::CompanionDataMap>::Read(const nlohmann::ordered_json& in, game::CompanionDataMap& value,
                                             JsonReadContext& context) {
    if (!in.is_object()) context.Fail("expected an object of companion records");
    // Old entries are cleared first, so the result holds only what the JSON contains. Two keys
    // that parse to the same GUID end up as one record, the later one.
    value = {};
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        auto drop = [&](const std::string& why) {
            Log::Warning("[CompanionsData] saved companion \"" + key + "\" dropped: " + why);
        };
        Guid id;
        if (!Guid::TryParse(key, id)) {
            drop("the key is not a GUID");
            continue;
        }
        const auto& record = it.value();
        if (!record.is_object()) {
            drop("the record is not an object");
            continue;
        }
        // False means the member is present but not a whole number, such as 5.5 or "5". An absent
        // member passes and leaves the 0 set below: a record with only companionType 2 and
        // endDateTime 1000 loads with an activateTime of 0.
        auto integer = [&](const char* member, std::int64_t& out) {
            auto found = record.find(member);
            if (found == record.end()) return true;  // absent: the default
            if (!found->is_number_integer()) return false;
            out = found->get<std::int64_t>();
            return true;
        };
        std::int64_t type = 0, end = 0, activate = 0;
        if (!integer("companionType", type) || !integer("endDateTime", end) || !integer("activateTime", activate)) {
            drop("its times and type must be whole numbers");
            continue;
        }
        value.Set(id, {static_cast<std::int32_t>(type), end, activate});
    }
}

} // namespace platform
