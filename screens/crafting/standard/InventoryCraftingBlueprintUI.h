#pragma once
// One row of a crafting list: a blueprint's result icon, name and
// description, its button and the marker of a blueprint the player has not
// looked at yet. The row is pooled; it stays bound to its blueprint until it is
// repainted with another.
//
// Rows recognise a tap and a long tap with press records of their own (one
// copy for every row, apart from the slot views'): a press held for the
// settings' long-tap time gives a long tap on each 0.05 s tick until the
// pointer is lifted or leaves the row. What a tap leads to is the window's
// business (it binds the button); the row's own checks only decide whether a
// press is recorded.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/events/EventInterfaces.h"
#include "screens/inventory/InventoryActionInput.h"
#include "ui/general/pools/IPoolable.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Localize;
class PointerEventData;
class Text;
}

namespace game {

class BlueprintEntity;

class InventoryCraftingBlueprintUI : public platform::Behaviour,
                                     public general::IPoolable,
                                     public platform::IPointerEnterHandler,
                                     public platform::IPointerExitHandler,
                                     public platform::IPointerDownHandler,
                                     public platform::IPointerUpHandler {
    HF_TYPE_BODY(InventoryCraftingBlueprintUI)
public:
    static constexpr float kTickSeconds = 0.05f;
    using EventType = inventory::EventType;
    using MobileUIAction = inventory::MobileUIAction;

    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> buttonImage;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::GameObject> newMarker;
    // Given the result's name key when set beside the name label.
    platform::WeakRef<platform::Localize> blueprintNameLocalize;
    platform::WeakRef<platform::Text> blueprintDescription;
    // Run the 0.05 s tick while enabled.
    bool useCustomUpdate = true;

    // The shared press records of the rows.
    static InventoryCraftingBlueprintUI* HoveringBlueprint();
    static InventoryCraftingBlueprintUI* PressedBlueprint();
    static float LastPointerDownTime();
    // A press is recorded and held for the long-tap time.
    static bool LongTapElapsed();

    void Repaint(const BlueprintEntity* blueprint);
    const BlueprintEntity* Blueprint() const { return blueprint_; }
    // The bound blueprint's access level; 0 without one.
    std::int32_t GetAccessLevel() const;
    // The bound blueprint's id; 0 without one.
    std::int32_t BlueprintID() const;
    // The row's screen rectangle grown by the settings' slot padding.
    virtual platform::Rect screenSpaceRect() const;
    void SetNewShown(bool shown);
    bool IsNewShown() const;

    void ResetStateForPool() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void CustomUpdate();
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    // Whether the press matches the settings' unstack input as a long tap; it acts on nothing.
    virtual bool CheckMobileInput(MobileUIAction tap, EventType eventUsed, const platform::PointerEventData& eventData);
    virtual bool OnTap(const platform::PointerEventData& eventData, EventType eventUsed);
    virtual bool OnLongTap(const platform::PointerEventData& eventData, EventType eventUsed);

private:
    const BlueprintEntity* blueprint_ = nullptr;
};
HF_TYPE(InventoryCraftingBlueprintUI, "Survival.Crafting.InventoryCraftingBlueprintUI", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryCraftingBlueprintUI, button, buttonImage, icon, nameText, newMarker, blueprintNameLocalize,
          blueprintDescription, useCustomUpdate)

} // namespace game
