#pragma once
// The list window the trader and the adventurer share. An offer shows the
// blueprint's required rows as "held/needed" (the lacking colour when the
// player holds too few) and its result rows as "amount/amount" (the lacking
// colour when the deal cannot be done), with the exchange button live only
// when it can; a countdown shows the time left instead. Rows come from two
// pools of slot views made from the scene's templates.
//
// The window answers only the controller that opened it: its exchange
// button runs that controller's exchange, and hiding tells that controller,
// so a trade and a delivery can never both run from one press. Its labels
// are localisation terms of the scene.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/progression/traders/INpcItemList.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/TimerText.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/general/pools/ObjectPools.h"

namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class NpcItemListUI : public platform::Behaviour, public INpcItemList {
    HF_TYPE_BODY(NpcItemListUI)
public:
    platform::WeakRef<platform::RectTransform> requiredContainer;
    platform::WeakRef<platform::RectTransform> resultContainer;
    platform::WeakRef<ItemCollectionSlotUI> requiredTemplate;
    platform::WeakRef<ItemCollectionSlotUI> resultTemplate;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Button> exchangeButton;
    platform::WeakRef<platform::Button> closeButton;
    platform::Color enoughColor{1, 1, 1, 1};
    platform::Color lackingColor{1, 0, 0, 1};
    platform::WeakRef<platform::GameObject> countdownPanel;
    platform::WeakRef<platform::GameObject> offerPanel;
    platform::WeakRef<hud::TimerText> countdownLabel;
    platform::WeakRef<hud::TimerText> offerEndLabel;

    NpcItemListUI();
    ~NpcItemListUI() override;

    void Open(platform::Behaviour& owner, INpcExchange& opener) override;
    void Close() override;
    bool IsShown() const override;
    void SetIcon(const platform::Sprite* sprite) override;
    void ShowOffer(const BlueprintEntity& blueprint, bool canTrade, std::optional<std::int64_t> timeEnd) override;
    void ShowCountdown(std::int64_t ticks) override;
    void ShowEmpty() override;

    // The exchange button: the opener's exchange, if it still lives.
    void PressExchange();
    // Moves the inventory's notices to (0, 100) so that a full-bag notice shows
    // clear of the rows; the scene binds it to the window's show.
    void PlaceNotices();
    static constexpr float kNoticeLift = 100.0f;
    // Whether the behaviour opened the window last and it is still shown.
    bool IsOpenedBy(const platform::Behaviour& owner) const { return IsShown() && owner_.Get() == &owner; }
    // The shown rows, in order.
    std::vector<ItemCollectionSlotUI*> RequiredRows() const { return Active(requiredRows_); }
    std::vector<ItemCollectionSlotUI*> ResultRows() const { return Active(resultRows_); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    windows::UIWindow* Window();
    void OnWindowHidden();
    void ClearRows();
    ItemCollectionSlotUI* TakeRow(general::ComponentPool<ItemCollectionSlotUI>* pool,
                                  std::vector<platform::WeakRef<ItemCollectionSlotUI>>& shown,
                                  platform::RectTransform* parent);
    static std::vector<ItemCollectionSlotUI*> Active(const std::vector<platform::WeakRef<ItemCollectionSlotUI>>& rows);
    void Release();

    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<platform::Behaviour> owner_;
    INpcExchange* opener_ = nullptr;
    std::unique_ptr<general::ComponentPool<ItemCollectionSlotUI>> requiredPool_;
    std::unique_ptr<general::ComponentPool<ItemCollectionSlotUI>> resultPool_;
    std::vector<platform::WeakRef<ItemCollectionSlotUI>> requiredRows_;
    std::vector<platform::WeakRef<ItemCollectionSlotUI>> resultRows_;
    bool hideHooked_ = false;
};
HF_TYPE(NpcItemListUI, "Survival.Trade.NpcItemListUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NpcItemListUI, requiredContainer, resultContainer, requiredTemplate, resultTemplate, icon, exchangeButton, closeButton,
          enoughColor, lackingColor, countdownPanel, offerPanel, countdownLabel, offerEndLabel)

}  // namespace game::inventory
