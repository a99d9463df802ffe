#pragma once
// The floating box that describes an item: its icon, name, description and
// grouped info rows. Every frame it picks what to describe: the slot under the
// pointer, else (with the pointer over no world trigger, or over the UI) the
// player's best trigger in range, else the world trigger under the pointer.
// It follows the pointer and turns its pivot so it stays off the screen edges.
//
// The rows are rebuilt only when the described item changes. The trigger it
// describes and a live item it shows are held weakly: once destroyed they read
// as none and the box hides.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/rows/PooledRowUI.h"
#include "ui/general/pools/ObjectPools.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform
namespace game {
class IItemBase;
class InventoryItemBase;
}  // namespace game
namespace game::general {
class TriggerBase;
}
namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class ItemCollectionSlotUI;

class ItemInfoTooltip : public platform::Behaviour {
    HF_TYPE_BODY(ItemInfoTooltip)
public:
    // The gap kept between the pointer and the box when choosing its side (screen pixels).
    static constexpr float kPointerGap = 60.0f;

    platform::WeakRef<platform::RectTransform> rowsContainer;
    platform::WeakRef<platform::Image> iconImage;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    // Slots of collections with these names never show the box.
    std::vector<std::string> ignoredCollections;
    bool showForHoveredWorldTrigger = true;
    bool showOnHover = true;
    bool showOnClick = true;
    bool useWindow = true;
    bool showForUnusableTriggers = false;
    bool followPointer = true;
    bool showForBestTrigger = true;
    bool showInfoRows = true;
    platform::Vector2 screenMargin{};
    platform::WeakRef<platform::GameObject> rowGroupPrefab;
    platform::WeakRef<platform::GameObject> separatorPrefab;
    platform::WeakRef<PooledIconUI> rowPrefab;
    platform::WeakRef<platform::RectTransform> rectTransform;

    // The pivot that keeps a box of `size` at `mouse` off the edges of a
    // `screen` with `margin`: flipped left near the right edge, right near the
    // left edge, centred on the pointer's height near the top, else above it.
    static platform::Vector2 PivotFor(platform::Vector2 mouse, platform::Vector2 size, platform::Vector2 screen,
                                      platform::Vector2 margin);

    // What the box shows; none when hidden or once a shown live item is gone.
    const IItemBase* CurrentItem() const;
    // The trigger the box last described; none once destroyed.
    general::TriggerBase* ShownTrigger() const { return shownTrigger_.Get(); }
    platform::Vector2 DefaultPivot() const { return defaultPivot_; }
    bool IsShown() const;

    void ShowForSlot(ItemCollectionSlotUI* slot);
    void ShowForTrigger(general::TriggerBase* trigger);
    void ShowForItem(const IItemBase* item);
    void Hide();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool ShouldShowForSlot(const ItemCollectionSlotUI* slot) const;
    bool IsIgnored(const ItemCollectionSlotUI* slot) const;
    void Repaint(const IItemBase& item);
    void ReturnRows();
    void FollowPointer();
    windows::UIWindow* Window();

    const IItemBase* currentItem_ = nullptr;
    // Set when the shown item is a live one of the item world (it may be destroyed).
    platform::WeakRef<InventoryItemBase> currentLive_;
    bool currentIsLive_ = false;
    platform::WeakRef<general::TriggerBase> shownTrigger_;
    platform::WeakRef<windows::UIWindow> window_;
    platform::Vector2 defaultPivot_{0.5f, 0.5f};
    std::unique_ptr<general::ComponentPool<PooledIconUI>> rowPool_;
    std::unique_ptr<general::SceneObjectPool> separatorPool_;
    std::unique_ptr<general::SceneObjectPool> rowGroupPool_;
};
HF_TYPE(ItemInfoTooltip, "Tessary.Inventory.UI.ItemInfoTooltip", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ItemInfoTooltip, rowsContainer, iconImage, nameText, descriptionText, ignoredCollections,
          showForHoveredWorldTrigger, showOnHover, showOnClick, useWindow, showForUnusableTriggers, followPointer,
          showForBestTrigger, showInfoRows, screenMargin, rowGroupPrefab, separatorPrefab, rowPrefab, rectTransform)

}  // namespace game::inventory
