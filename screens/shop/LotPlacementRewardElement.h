#pragma once
// The ad state of a lot paid for by watching an ad: the objects shown while
// the lot's placement can play an ad, those shown while it cannot (with the
// cooldown left on the timer), and a button tappable only while it can. It
// follows the placement's OnChangeActive while enabled. A lot whose option
// names no placement known to the placement model counts as ready.
//
// The placement is kept by type and looked up in the model each time, so a
// model that goes first leaves nothing dangling.

#include <optional>
#include <vector>

#include "game/monetisation/placements/PlacementAdsController.h"
#include "game/monetisation/placements/PlacementRows.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/BaseLotUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/TimerText.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game::shop {

class LotPlacementRewardElement : public BaseLotUIElement,
                                  public framework::IControllerHandler<PurchaseController>,
                                  public framework::IControllerHandler<PlacementAdsController> {
    HF_TYPE_BODY(LotPlacementRewardElement)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        BaseLotUIElement::ListControllerHandlers(list);
        list.Add<PurchaseController>(*this);
        list.Add<PlacementAdsController>(*this);
    }

    platform::WeakRef<hud::TimerText> timer;
    platform::WeakRef<platform::Button> button;
    std::vector<platform::WeakRef<platform::GameObject>> readyObjects;
    std::vector<platform::WeakRef<platform::GameObject>> notReadyObjects;

    void InitializeLot(LotEntity& lot) override;
    // Follows the placement of this type; none: always ready.
    void Initialize(std::optional<PlacementType> placement);

    bool IsReady() const { return ready_; }
    const std::optional<PlacementType>& Placement() const { return placement_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    AdsPlacementEntity* Entity() const;
    void Show(bool ready);

    std::optional<PlacementType> placement_;
    platform::Connection changed_;
    bool ready_ = true;
};
HF_TYPE(LotPlacementRewardElement, "Scripts.Shop.View.LotPlacementRewardElement", HF_BASES(BaseLotUIElement),
        .module = "Game")
HF_RECORD_DERIVED(LotPlacementRewardElement, BaseLotUIElement, timer, button, readyObjects, notReadyObjects)

}  // namespace game::shop
