#pragma once
// The small item panel: opened by the description controller next to the
// tapped rectangle with the item's name, description and stats; its button
// opens the big description. It hides after autoHideDelay seconds or on the
// next tap release; the frame in which it opened (counted by the open
// counter) never closes it, so the tap that opened it does not.
//
// Placement, with s the canvas transform's horizontal scale and the target's
// world position p: a target in the right half (p.x >= s * 1800 * 0.5) puts
// the panel on its left, else on its right; a target in the upper half
// (p.y >= s * 900 * 0.5) aligns the tops, else the bottoms. The height test is
// scaled like the width, so the panel keeps its side on every canvas scale.
//
// The component stays on an active object; the panel is its target object.

#include "framework/views/UIPanel.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class RectTransform;
class Text;
class Transform;
}

namespace game {

class ItemStatsView;

class ItemDescriptionMiniUIController : public framework::UIPanel,
                                        public framework::IControllerHandler<ItemDescriptionController> {
    HF_TYPE_BODY(ItemDescriptionMiniUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<ItemDescriptionController>(*this);
    }

    platform::Vector2 referenceScreenSize{1800, 900};
    float autoHideDelay = 2.0f;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<ItemStatsView> statsView;
    platform::WeakRef<platform::Button> openBigButton;
    platform::WeakRef<platform::RectTransform> panelRect;
    platform::WeakRef<platform::Transform> canvasTransform;

    void Show(const IItemBase& item, platform::RectTransform& target);
    void HidePanel();
    void OpenBig();
    void Update() override;
    // Places the panel beside the target now.
    void Place(const platform::RectTransform& target);

    float HideTime() const { return hideTime_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Routine PlaceAtEndOfFrame(platform::WeakRef<platform::RectTransform> target);

    platform::Connection shown_;
    float hideTime_ = 0;
    int tapCounter_ = 0;
    int openCounter_ = 0;
};
HF_TYPE(ItemDescriptionMiniUIController, "Survival.Description.ItemDescriptionMiniUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ItemDescriptionMiniUIController, framework::UIPanel, referenceScreenSize, autoHideDelay, nameText,
                  descriptionText, statsView, openBigButton, panelRect, canvasTransform)

}  // namespace game
