#pragma once
// The player's inbox of item gifts: the saved list (MailState) and the scene
// model that owns it. A gift may carry an end date; a gift without one stays
// until it is taken.
//
// Each stored record has a serial for this run (never saved), so that a take,
// a removal or a row refresh reaches the very record it started from even when
// several records share an item id (timed gifts are never merged).
//
// Timer: 0 is no end date; above 0 the end date in 100-ns ticks since year 1;
// below 0 a lifetime (its negated ticks) that was sent while the time service
// had no reading yet, which becomes an end date counted from the first reading.
//
// The model never writes its state on a change: the state manager writes the
// list when all models are saved at a save point.

#include <cstdint>
#include <vector>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// One gift: item id, units left, end date (see above).
struct MailRecord {
    std::int32_t Id = 0;
    std::int32_t Count = 0;
    std::int64_t Timer = 0;
    friend bool operator==(const MailRecord&, const MailRecord&) = default;
};
HF_RECORD(MailRecord, Id, Count, Timer)

struct MailState {
    std::vector<MailRecord> MailItems;
};
HF_RECORD(MailState, MailItems)
HF_TYPE(MailState, "Scripts.Mail.Model.Data.MailState", HF_NO_BASES, .module = "Game")

class MailModel : public framework::SceneModel, public framework::IDataHandler<MailState> {
    HF_TYPE_BODY(MailModel)
public:
    using Serial = std::uint64_t;
    static constexpr Serial kNoRecord = 0;

    const MailState& Data(framework::DataTag<MailState> = {}) const override { return state_; }
    void InjectData(MailState data) override;

    const std::vector<MailRecord>& MailRecords() const { return state_.MailItems; }
    std::size_t RecordCount() const { return state_.MailItems.size(); }
    Serial SerialAt(std::size_t index) const { return serials_[index]; }
    // Null once the record is gone.
    const MailRecord* Find(Serial serial) const;

    struct Added {
        Serial serial = kNoRecord;
        bool appended = false;
    };
    // An untimed gift adds to the first untimed record of its item; any other
    // gift is appended. days > 0 counts from nowTicks, or waits for the first
    // reading when hasTime is false.
    Added AddMail(std::int32_t item, std::int32_t count, std::int32_t days, std::int64_t nowTicks, bool hasTime);
    bool RemoveMail(Serial serial);
    // Never below 0.
    void DecreaseCount(Serial serial, std::int32_t count);

    // Timed records waiting for the time get their end dates from nowTicks.
    void StampPendingTimers(std::int64_t nowTicks);
    // Untimed, waiting for the time, or ending after nowTicks.
    static bool IsLive(const MailRecord& record, std::int64_t nowTicks);
    std::int32_t LiveCount(std::int64_t nowTicks) const;

private:
    MailState state_;
    std::vector<Serial> serials_;  // one per record, in the same order
    Serial nextSerial_ = 1;
};
HF_TYPE(MailModel, "Scripts.Mail.Model.MailModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")

} // namespace game
