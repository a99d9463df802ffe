/*
 * Reads and writes one buff's values directly in PrefsStore. Only the key names are held in
 * memory, so two objects with the same stem see the same buff.
 */
#include "game/core/manager/TimedBuff.h"

#include <utility>

#include "game/core/prefs/PrefsStore.h"

namespace game {

// The keys are built from the member stem_, which is declared first and so already set; the
// parameter has been moved from. The stem "Speed" gives "SpeedStartDate", "SpeedDate" and
// "SpeedIcon".
TimedBuff::TimedBuff(std::string stem)
    : stem_(std::move(stem)), startKey_(stem_ + "StartDate"), endKey_(stem_ + "Date"), iconKey_(stem_ + "Icon") {}

float TimedBuff::Value() const { return PrefsStore::GetFloat(stem_, 0.0f); }
void TimedBuff::Apply(float value) { PrefsStore::SetFloat(stem_, value); }
std::int32_t TimedBuff::StartDate() const { return PrefsStore::GetInt(startKey_, 0); }
void TimedBuff::SetStartDate(std::int32_t time) { PrefsStore::SetInt(startKey_, time); }

void TimedBuff::Start(std::int32_t time) {
    if (StartDate() < 1) SetStartDate(time);
}

std::int32_t TimedBuff::EndDate() const { return PrefsStore::GetInt(endKey_, 0); }
void TimedBuff::SetEndDate(std::int32_t time) { PrefsStore::SetInt(endKey_, time); }

void TimedBuff::ClearDates() {
    SetStartDate(0);
    SetEndDate(0);
}

std::int32_t TimedBuff::Icon() const { return PrefsStore::GetInt(iconKey_, -1); }
void TimedBuff::ApplyIcon(std::int32_t itemId) { PrefsStore::SetInt(iconKey_, itemId); }

} // namespace game
