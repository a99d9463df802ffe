/*
 * Fills the auto-play record in two steps: MarkStop measures Duration from the time MarkStart
 * stored, so MarkStart must come first.
 */
#include "game/items/records/PlayerEventRecords.h"

#include "game/items/records/TimeSpanText.h"

namespace game {

void PlayerAutoPlayEvent::MarkStart(std::int64_t nowMs) {
    Duration.clear();
    Reason.clear();
    State = kStart;
    startMs_ = nowMs;
}

void PlayerAutoPlayEvent::MarkStop(const std::string& reason, std::int64_t nowMs) {
    Reason = reason;
    State = kFinish;
    Duration = TimeSpanTextFromMilliseconds(nowMs - startMs_);
}

}  // namespace game
