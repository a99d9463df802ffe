#pragma once
// The player's inbox of item gifts: the saved list (MailState), the model that
// owns it and merges untimed gifts of one item, and MailController, the one way
// in for senders (the reward router among them). A gift may carry an end date
// in whole days from when it is added; 0 days means it stays until taken.
//
// The model is a plain framework model: the state manager loads its list when
// it registers and writes it when all models are saved at a save point.

#include <cstdint>
#include <vector>

#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

// One gift: item id, units left, end date in ticks (0: none).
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

class MailModel : public framework::Model, public framework::IDataHandler<MailState> {
    HF_TYPE_BODY(MailModel)
public:
    const MailState& Data(framework::DataTag<MailState> = {}) const override { return state_; }
    void InjectData(MailState data) override { state_ = std::move(data); }
    void StateUpdated() override {}

    const std::vector<MailRecord>& MailRecords() const { return state_.MailItems; }
    std::size_t RecordCount() const { return state_.MailItems.size(); }

    // An untimed gift of an item already in the mail adds to the first record of
    // that item (which keeps its own end date); any other gift is appended.
    // Returns the record that holds the gift, and whether it was appended.
    const MailRecord& AddMail(std::int32_t item, std::int32_t count, std::int32_t days, bool* appended = nullptr);
    void RemoveMail(std::int32_t id);
    void DecreaseCount(std::int32_t id, std::int32_t count);

private:
    MailState state_;
};
HF_TYPE(MailModel, "Scripts.Mail.Model.MailModel", HF_BASES(framework::Model, framework::ISerializable),
        .module = "Game")

// Sends gifts into the mail and publishes the Mail badge (the record count)
// after every add. The model outlives it (the model manager owns the model).
class MailController final : public platform::Object, public IMailBox {
public:
    MailController(MailModel& model, framework::EventManager* bus);

    void AddItem(std::int32_t itemId, std::int32_t amount, std::int32_t dayTimer) override;
    void RemoveEntity(std::int32_t itemId);
    MailModel& Model() const { return model_; }

    platform::Event<const MailRecord&> OnRecordAdded;
    platform::Event<const MailRecord&> OnRecordsUpdated;

private:
    void PublishBadge();
    MailModel& model_;
    platform::WeakRef<framework::EventManager> bus_;
};

} // namespace game
