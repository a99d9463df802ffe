/*
 * Shows what is inside a lootbox reward by reading the box's reward id from the item name and
 * handing it to a nested row.
 */
#include "game/monetisation/shop/ui/UnpackLootboxRewardUIElement.h"

#include <charconv>
#include <string>

#include "framework/views/UIManager.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"

namespace game {
namespace {

// The whole name as a decimal id; anything else (blank, trailing text) is no id.
bool ReadId(const std::string& text, std::int32_t& id) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // "12a" fails because parsing stops early, yet id already holds 12, so callers may use it only
    // on true.
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void UnpackLootboxRewardUIElement::Inject() {
    RewardUIElement::Inject();
    RewardsUIElement* row = rewards.Get();
    framework::UIManager* ui = GetUIManager();
    // The nested row is bound under this element's parent, unless it is this very panel.
    if (row && ui && row != static_cast<framework::UIPanel*>(this)) ui->Bind(*row, Parent());
}

void UnpackLootboxRewardUIElement::Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId) {
    RewardUIElement::Initialize(rewardId, index, offerId);
    boxRewardId_ = -1;
    const RewardItem* item = ItemAt(rewardId, index);
    std::int32_t inside = -1;
    if (item && item->ActionType == RewardActionType::ADD_LOOTBOX && ReadId(item->ItemName, inside)) boxRewardId_ = inside;
    RewardsUIElement* row = rewards.Get();
    if (!row) return;
    // A negative id counts as no box. Clearing removes cells left from an earlier reward.
    if (boxRewardId_ >= 0)
        row->InitializeReward(boxRewardId_, offerId);
    else
        row->Clear();
}

}  // namespace game
