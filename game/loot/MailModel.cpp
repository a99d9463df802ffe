/*
 * Merges, removes and counts down gift records in the mail list, and tells listeners what changed.
 * The controller hands a gift to the model, learns from the appended flag whether a new record was
 * made, fires the matching event and then publishes the badge. Lookups go by item id and act on
 * the first match, so a later record of the same item is out of reach while an earlier one
 * remains.
 */
#include "game/loot/MailModel.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "platform/codec/JsonRecord.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::MailState);

namespace game {

// The returned reference points into the vector, so it holds only until the list next changes.
const MailRecord& MailModel::AddMail(std::int32_t item, std::int32_t count, std::int32_t days, bool* appended) {
    MailRecord record{item, count, 0};
    if (days != 0) record.Timer = services::TimeService::UtcNow().AddDays(days).Ticks();
    auto existing = std::find_if(state_.MailItems.begin(), state_.MailItems.end(),
                                 [item](const MailRecord& r) { return r.Id == item; });
    // Timer here is the new gift's, not the stored record's. With 3 of item 7 stored, 5 untimed
    // ones make that record 8, while 5 with a two-day limit become a second record.
    if (existing != state_.MailItems.end() && record.Timer < 1) {
        existing->Count += count;
        if (appended) *appended = false;
        return *existing;
    }
    state_.MailItems.push_back(record);
    if (appended) *appended = true;
    return state_.MailItems.back();
}

void MailModel::RemoveMail(std::int32_t id) {
    auto it = std::find_if(state_.MailItems.begin(), state_.MailItems.end(),
                           [id](const MailRecord& r) { return r.Id == id; });
    if (it != state_.MailItems.end()) state_.MailItems.erase(it);
}

void MailModel::DecreaseCount(std::int32_t id, std::int32_t count) {
    auto it = std::find_if(state_.MailItems.begin(), state_.MailItems.end(),
                           [id](const MailRecord& r) { return r.Id == id; });
    if (it != state_.MailItems.end()) it->Count -= count;
}

MailController::MailController(MailModel& model, framework::EventManager* bus) : model_(model), bus_(bus) {}

void MailController::AddItem(std::int32_t itemId, std::int32_t amount, std::int32_t dayTimer) {
    bool appended = false;
    // Taken by value, so a handler that changes the mail cannot leave the event argument dangling.
    const MailRecord record = model_.AddMail(itemId, amount, dayTimer, &appended);
    if (appended)
        OnRecordAdded.Invoke(record);
    else
        OnRecordsUpdated.Invoke(record);
    PublishBadge();
}

void MailController::RemoveEntity(std::int32_t itemId) {
    model_.RemoveMail(itemId);
    PublishBadge();
}

void MailController::PublishBadge() {
    if (bus_) bus_->Publish(NotificationSetEvent(NotificationType::Mail, static_cast<std::int32_t>(model_.RecordCount())));
}

} // namespace game
