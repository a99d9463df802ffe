#pragma once
// The older store's operations, bound to controls of the scenes that carry
// it: granting a pack's contents (reanimators to the balance, the rest to the
// mail), spending gold for a legacy purchase, the weighted draw and the
// layouts of a pack's items. While enabled the window "store" counts as open.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/engine/MessageArg.h"
#include "platform/runtime/WeakRef.h"
#include "services/billing/BillingService.h"
#include "services/controllers/SceneServiceController.h"

namespace platform {
class GameObject;
class Sprite;
class Text;
class Toggle;
}  // namespace platform

namespace game::legacystore {

class LegacyItemView;
class LegacyPackLabel;
struct LegacyStorePack;

// What a legacy slot row shows: a slot is an item view.
using LegacySlots = std::vector<LegacyItemView*>;

class LegacyStoreManager
    : public services::SceneServiceController<services::BillingService, framework::EmptyModel> {
    HF_TYPE_BODY(LegacyStoreManager)
public:
    static constexpr std::int32_t kReanimatorItem = 279;
    // The offers tab while a legacy offer is in the shop, else the packs tab.
    static constexpr std::size_t kOffersTab = 10;
    static constexpr std::size_t kPacksTab = 4;
    static constexpr const char* kWindowId = "store";
    static constexpr const char* kRestoreSource = "BuyDailyRewardRestore";
    static constexpr const char* kSpendSource = "OldStoreManager";
    static constexpr std::size_t kGuaranteedSlots = 6;
    static constexpr float kGuaranteedWeight = 99;
    static constexpr const char* kPurchasersKey = "PurchasersCountHaveBought";
    static constexpr const char* kPurchaseSumKey = "PurchaseSum";
    static constexpr const char* kLastPurchaserKey = "DateLastPurchaser";
    static constexpr const char* kBoughtReanimatorKey = "BoughtReanimator";

    std::vector<platform::WeakRef<platform::Toggle>> tabs;
    platform::WeakRef<platform::Text> currencyText;
    std::vector<platform::WeakRef<LegacyPackLabel>> packLabels;

    // An unknown pack logs an error naming it and grants nothing.
    void GrantPack(const std::string& packId, const std::string& promoName);
    // GrantPack for a control that names the pack in its argument.
    void GrantPackMessage(const platform::MessageArg& packId);
    void AddReanimators(std::int32_t count, const std::string& source);
    // On true, switches on the offers tab when a legacy offer is in the shop,
    // else the packs tab; a tab the store does not have is an error naming it.
    void SelectTab(bool value);
    // The balance must exceed the price: spending exactly the balance is refused.
    bool TrySpendForDailyRewardRestore(float price);
    bool TrySpend(float price);
    static bool IsStarterPack(std::string_view id);
    // -1 for an empty list; else the first index whose value exceeds a uniform
    // draw from 0 to the last value, or the last index.
    static int PickWeightedIndex(const std::vector<float>& cumulativeWeights);
    // Replaces the box's children with one view of template per pack item.
    static void FillItemBox(const LegacyStorePack& pack, platform::GameObject& box,
                            const std::vector<platform::Sprite*>& frames, const LegacyItemView& itemTemplate);
    // Guaranteed items (weight 99) in the first six slots, the rest after
    // them framed by weight. A pack with fewer items than the slots below six
    // leaves the slots past its end hidden.
    static void FillSlots(const LegacyStorePack& pack, const LegacySlots& slots,
                          const std::vector<platform::Sprite*>& frames);
    std::string FirstActiveTabName() const;
    void GrantPackItems(const std::string& packId);
    // Frame index by weight: 5 -> 3, 10 -> 2, 20 -> 1, else 0.
    static std::size_t FrameForWeight(float weight);

    static std::int32_t PurchasersCountHaveBought();
    static void SetPurchasersCountHaveBought(std::int32_t value);
    static float PurchaseSum();
    static void SetPurchaseSum(float value);
    static std::int32_t DateLastPurchaser();
    static void SetDateLastPurchaser(std::int32_t value);
    static std::int32_t BoughtReanimator();
    static void SetBoughtReanimator(std::int32_t value);

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    bool Spend(float price, const char* source);
    const LegacyStorePack* Pack(const std::string& packId) const;
};
HF_TYPE(LegacyStoreManager, "Survival.Store.LegacyStoreManager",
        HF_BASES(services::SceneServiceController<services::BillingService, framework::EmptyModel>), .module = "Game")
HF_RECORD(LegacyStoreManager, tabs, currencyText, packLabels)

}  // namespace game::legacystore
