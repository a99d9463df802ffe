#pragma once
// Whether the first-purchase reward was paid, one record per flow.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PurchaseRewardData {
    bool IsRewarded = false;
    friend bool operator==(const PurchaseRewardData&, const PurchaseRewardData&) = default;
};
HF_RECORD(PurchaseRewardData, IsRewarded)
HF_TYPE(PurchaseRewardData, "Scripts.Shop.PurchaseReward.PurchaseRewardData", HF_NO_BASES, .module = "Game")

struct FirstPurchaseData {
    bool IsRewarded = false;
    friend bool operator==(const FirstPurchaseData&, const FirstPurchaseData&) = default;
};
HF_RECORD(FirstPurchaseData, IsRewarded)
HF_TYPE(FirstPurchaseData, "Scripts.FirstPurchase.FirstPurchaseData", HF_NO_BASES, .module = "Game")

} // namespace game
