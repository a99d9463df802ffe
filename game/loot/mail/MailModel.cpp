#include "game/loot/mail/MailModel.h"

#include <algorithm>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/TimeSpan.h"

HF_JSON_INSTANTIATE(game::MailState);

namespace game {

void MailModel::InjectData(MailState data) {
    state_ = std::move(data);
    serials_.clear();
    for (std::size_t i = 0; i < state_.MailItems.size(); ++i) serials_.push_back(nextSerial_++);
}

const MailRecord* MailModel::Find(Serial serial) const {
    auto it = std::find(serials_.begin(), serials_.end(), serial);
    return it == serials_.end() ? nullptr : &state_.MailItems[static_cast<std::size_t>(it - serials_.begin())];
}

MailModel::Added MailModel::AddMail(std::int32_t item, std::int32_t count, std::int32_t days, std::int64_t nowTicks,
                                    bool hasTime) {
    MailRecord record{item, count, 0};
    if (days > 0) {
        const std::int64_t lifetime = static_cast<std::int64_t>(days) * platform::TimeSpan::TicksPerDay;
        record.Timer = hasTime ? nowTicks + lifetime : -lifetime;
    }
    if (record.Timer == 0)
        for (std::size_t i = 0; i < state_.MailItems.size(); ++i)
            if (MailRecord& existing = state_.MailItems[i]; existing.Id == item && existing.Timer == 0) {
                existing.Count += count;
                return {serials_[i], false};
            }
    state_.MailItems.push_back(record);
    serials_.push_back(nextSerial_++);
    return {serials_.back(), true};
}

bool MailModel::RemoveMail(Serial serial) {
    auto it = std::find(serials_.begin(), serials_.end(), serial);
    if (it == serials_.end()) return false;
    state_.MailItems.erase(state_.MailItems.begin() + (it - serials_.begin()));
    serials_.erase(it);
    return true;
}

void MailModel::DecreaseCount(Serial serial, std::int32_t count) {
    auto it = std::find(serials_.begin(), serials_.end(), serial);
    if (it == serials_.end()) return;
    MailRecord& record = state_.MailItems[static_cast<std::size_t>(it - serials_.begin())];
    record.Count = std::max(0, record.Count - count);
}

void MailModel::StampPendingTimers(std::int64_t nowTicks) {
    for (MailRecord& record : state_.MailItems)
        if (record.Timer < 0) record.Timer = nowTicks - record.Timer;
}

bool MailModel::IsLive(const MailRecord& record, std::int64_t nowTicks) {
    return record.Timer <= 0 || record.Timer > nowTicks;
}

std::int32_t MailModel::LiveCount(std::int64_t nowTicks) const {
    return static_cast<std::int32_t>(std::count_if(state_.MailItems.begin(), state_.MailItems.end(),
                                                   [nowTicks](const MailRecord& r) { return IsLive(r, nowTicks); }));
}

} // namespace game
