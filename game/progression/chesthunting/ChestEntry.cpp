/*
 * Moves chests and the prize forward from NotReady through Ready to RewardSent. OnPoints and
 * MarkSent each check the current status and then go through SetStatus, which stores the new value
 * before telling listeners.
 */
#include "game/progression/chesthunting/ChestEntry.h"

namespace game {

ChestEntry::ChestEntry(ChestId id, const ChestConfig* config, const ChestSave& saved) : id_(id), config_(config) {
    // A save of another chest leaves the status at NotReady, and no event is raised.
    if (ChestId(saved.Id) == id_) status_ = saved.Status;
}

void ChestEntry::SetStatus(ChestStatus status) {
    if (status == status_) return;
    status_ = status;
    OnStatusChanged.Invoke(status);
}

void ChestEntry::OnPoints(std::int32_t points) {
    // A total equal to the threshold is enough. Fewer points later never take Ready back.
    if (status_ == ChestStatus::NotReady && config_ && points >= config_->points) SetStatus(ChestStatus::Ready);
}

void ChestEntry::MarkSent() {
    if (status_ == ChestStatus::Ready) SetStatus(ChestStatus::RewardSent);
}

void PrizeEntry::SetStatus(PrizeStatus status) {
    if (status == status_) return;
    status_ = status;
    OnStatusChanged.Invoke(status);
}

void PrizeEntry::OnPoints(std::int32_t points) {
    if (status_ == PrizeStatus::NotReady && config_ && points >= config_->points) SetStatus(PrizeStatus::Ready);
}

void PrizeEntry::MarkSent() {
    if (status_ == PrizeStatus::Ready) SetStatus(PrizeStatus::RewardSent);
}

}  // namespace game
