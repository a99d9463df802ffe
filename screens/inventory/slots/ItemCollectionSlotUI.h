#pragma once
// The slot view the player touches: it draws one slot (icon, amount, name)
// and turns pointer input into item actions: use, unstack (split a stack),
// context menu, drop (after a confirmation) and drag and drop between slots
// and collections. It recognises single, double and long taps itself, with one
// set of press records shared by every slot view; the inventory settings bind
// the actions to buttons, keys and tap kinds.
//
// A long tap fires once per press: holding a slot whose use is bound to the
// long tap uses the item once, not on every 50 ms tick.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/math/Rect.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "screens/inventory/InventoryActionInput.h"
#include "screens/inventory/slots/ItemCollectionSlotUIBase.h"
#include "screens/inventory/drag/UIDragModel.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace platform {
class Component;
class Image;
class Sprite;
class Text;
}

namespace game::inventory {

class ItemCollectionSlotUI : public ItemCollectionSlotUIBase,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler,
                             public platform::IPointerDownHandler,
                             public platform::IPointerUpHandler,
                             public platform::IPointerEnterHandler,
                             public platform::IPointerExitHandler,
                             public platform::IPointerClickHandler {
    HF_TYPE_BODY(ItemCollectionSlotUI)
public:
    static constexpr float kTickSeconds = 0.05f;
    static constexpr const char* kNoDropDialogError =
        "Trying to drop Item with confimration dialog, but dialog is not assigned, please check your settings.";

    platform::WeakRef<platform::Text> amountText;
    platform::WeakRef<platform::Text> itemNameText;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Image> backgroundImage;
    platform::WeakRef<platform::Image> assembledMark;
    ValueBarUI cooldownBar;
    bool hideIconWhenEmpty = false;
    bool useCustomUpdate = true;
    // The icon's sprite when the view was created; shown in empty slots.
    platform::Sprite* defaultIconSprite = nullptr;

    // The shared press records.
    static ItemCollectionSlotUI* HoveringSlot();
    static ItemCollectionSlotUI* PressedSlot();
    static float LastPointerDownTime();
    static std::uint32_t LastPointerDownItemId();
    static std::uint32_t CurrentPointerDownItemId();

    bool isEmpty() const { return item() == nullptr; }
    // The slot's screen rectangle grown by the settings' slot padding.
    virtual platform::Rect screenSpaceRect() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void CustomUpdate();
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    virtual bool CheckMobileInput(MobileUIAction tap, EventType eventUsed, const platform::PointerEventData& eventData);
    virtual bool OnTap(const platform::PointerEventData& eventData, EventType eventUsed);
    virtual bool OnDoubleTap(const platform::PointerEventData& eventData, EventType eventUsed);
    virtual bool OnLongTap(const platform::PointerEventData& eventData, EventType eventUsed);
    virtual void RepaintCooldown();
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

    void Repaint() override;
    void Repaint(const IItemBase* definition, std::uint32_t count) override;
    void TriggerContextMenu() override;
    // toIndex -1: the first free slot of the same collection.
    void TriggerUnstack(ItemCollectionBase* toCollection, std::int32_t toIndex) override;
    void TriggerDrop(bool useRaycast) override;
    void TriggerUse() override;

    static void SetActive(platform::Component* component, bool on);

protected:
    // The end of a drag once the model is known (its end set by the raycast):
    // swap, merge or unstack onto a slot, or drop outside the screen.
    virtual void EndDrop(const UIDragModel& model, platform::PointerEventData& eventData);
    // The swap or merge of a drop onto a slot.
    virtual bool SwapOrMergeSlots(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to,
                                  std::uint32_t toSlot);

public:
    void SetAssembledMark(bool on);

    // Long tap elapsed since the recorded press; a press is a double tap.
    static bool LongTapElapsed();
    static bool IsDoubleTap();

private:
    // The labels and icon of a slot showing `shown`, or of an empty slot.
    void ShowItem(const IItemBase& shown, std::uint32_t count);
    void ShowEmpty();
    bool CanDrag() const;
    void Unstack(InventoryItemBase& target, ItemCollectionBase* toCollection, std::int32_t toIndex, std::uint32_t amount);
};
HF_TYPE(ItemCollectionSlotUI, "Tessary.Inventory.UI.ItemCollectionSlotUI", HF_BASES(ItemCollectionSlotUIBase))
HF_RECORD(ItemCollectionSlotUI, amountText, itemNameText, icon, backgroundImage, assembledMark, cooldownBar,
          hideIconWhenEmpty, useCustomUpdate)

}  // namespace game::inventory
