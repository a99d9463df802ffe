#pragma once
// The saved side of the companion: one timed entity per activation, its saved
// record, and CompanionsData, the saved dictionary from entity id to record.
//
// The dictionary keeps the order its records were added or read in (loading
// keeps the last one). Reading drops, with a warning naming the key, a record
// whose key is not a GUID or whose members are not numbers; the others load.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CompanionEntityData {
    std::int32_t companionType = 0;
    std::int64_t endDateTime = 0;
    std::int64_t activateTime = 0;
    friend bool operator==(const CompanionEntityData&, const CompanionEntityData&) = default;
};
HF_RECORD(CompanionEntityData, companionType, endDateTime, activateTime)

// Entity id to record, in insertion order.
class CompanionDataMap {
public:
    using Entry = std::pair<platform::Guid, CompanionEntityData>;
    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    CompanionEntityData* Find(const platform::Guid& id);
    const CompanionEntityData* Find(const platform::Guid& id) const;
    // Replaces the record of an id already present, in place.
    void Set(const platform::Guid& id, const CompanionEntityData& data);
    bool Erase(const platform::Guid& id);
    friend bool operator==(const CompanionDataMap&, const CompanionDataMap&) = default;

private:
    std::vector<Entry> entries_;
};

struct CompanionsData {
    CompanionDataMap CompanionData;
};
HF_RECORD(CompanionsData, CompanionData)
HF_TYPE(CompanionsData, "Survival.Models.Companions.CompanionsData", HF_NO_BASES, .module = "Game",
        .stableName = "CompanionsData")

class ICompanionEntity {
public:
    virtual ~ICompanionEntity() = default;
    virtual platform::Guid GetId() const = 0;
    // The companion type: the id of the item that activated it.
    virtual std::int32_t GetType() const = 0;
    virtual std::int64_t GetEndTime() const = 0;
    virtual std::int64_t GetActivateTime() const = 0;
};

class CompanionEntity final : public ICompanionEntity {
public:
    CompanionEntity(std::int32_t companionType, std::int64_t endDateTime, std::int64_t activateTime)
        : CompanionEntity(platform::Guid::NewGuid(), {companionType, endDateTime, activateTime}) {}
    CompanionEntity(const platform::Guid& id, const CompanionEntityData& data)
        : id_(id), companionType_(data.companionType), endDateTime_(data.endDateTime),
          activateTime_(data.activateTime) {}

    platform::Guid GetId() const override { return id_; }
    std::int32_t GetType() const override { return companionType_; }
    std::int64_t GetEndTime() const override { return endDateTime_; }
    std::int64_t GetActivateTime() const override { return activateTime_; }
    void SetEndTime(std::int64_t end) { endDateTime_ = end; }

private:
    platform::Guid id_;
    std::int32_t companionType_;
    std::int64_t endDateTime_;
    std::int64_t activateTime_;
};

} // namespace game

namespace platform {
template <>
struct JsonCodec<game::CompanionDataMap> {
    static void Write(nlohmann::ordered_json& out, const game::CompanionDataMap& value);
    static void Read(const nlohmann::ordered_json& in, game::CompanionDataMap& value, JsonReadContext& context);
};
} // namespace platform
