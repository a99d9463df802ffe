#pragma once
// The raiders' loot share window at their camp. The player lays items into
// its share collection ("RaiderShare"); the window shows what the raiders
// would pay in reputation and their answer. With a share worth nothing only
// the close button shows, which refuses the share; otherwise only the give
// button shows, which hands the items over for the reward shown. Whatever the
// window still holds when it hides goes back to the bag (what does not fit
// stays), and quitting the game hides it first.
//
// Only the first visibleSlots slot views are shown, whatever the collection
// holds. The reward shown follows every change of the share, items taken
// back out included, so the give button never pays for what is gone.

#include <cstdint>
#include <memory>

#include "game/items/collections/ICollectionHolder.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class ItemCollectionBase;
class InventoryItemBase;
}  // namespace game

namespace game::inventory {

class RaiderTraderWindow : public platform::Behaviour, public ICollectionHolder {
    HF_TYPE_BODY(RaiderTraderWindow)
public:
    static constexpr const char* kCollectionName = "RaiderShare";
    static constexpr const char* kEmptyMessage = "Raiders/Raider_Msg1";

    std::uint32_t slots = 12;
    std::uint32_t visibleSlots = 10;
    platform::WeakRef<RaiderShareController> controller;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> giveButton;
    platform::WeakRef<platform::Text> messageText;
    platform::WeakRef<platform::Text> reputationText;
    platform::WeakRef<platform::Text> rewardText;

    RaiderTraderWindow();
    ~RaiderTraderWindow() override;

    ItemCollectionBase* HeldCollection() const override { return share_.get(); }
    bool IsVisible() const;
    std::int32_t Reward() const { return reward_; }

    void OpenShop(bool isActive, std::int32_t reputation);
    void Repaint(std::int32_t reputation);
    // The close button: refuses the share and hides.
    void Close();
    // The give button: hands the share over for the reward shown and hides.
    void GiveShare();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Hide();
    void OnHidden();
    void ShowVisibleSlots();
    void OnAdded(const std::vector<InventoryItemBase*>&, std::uint32_t, bool);
    void OnMoved(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t);
    void OnRemoved(InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t);
    void Bind(bool add);

    std::unique_ptr<ItemCollectionBase> share_;
    std::int32_t reward_ = 0;
    bool bound_ = false;
};
HF_TYPE(RaiderTraderWindow, "Survival.Raiders.RaiderTraderWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RaiderTraderWindow, slots, visibleSlots, controller, closeButton, giveButton, messageText, reputationText,
          rewardText)

}  // namespace game::inventory
