#pragma once
// The home storage picker: answers a StoragePickRequest while it is closed
// by showing the items on offer in its strip, the picked one in the preview
// cell with the amount its recipes need, and a stepper up to what the slot
// can still take. Apply moves the amount through the request's source and
// closes; a close button or a back press closes without moving anything.
// Over the preview cell a swipe left or right settles the strip on the next
// or previous item, and a tap asks for the picked item's tooltip.
// The component sits on an always-active object; `root` is what shows.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/IBackPressListener.h"

namespace platform {
class Button;
class GameObject;
}

namespace game::hud {
class RewardIconCatalog;
}

namespace game::inventory {

class AmountStepper;
class IStoragePickSource;
class StorageItemCell;
class StorageItemStrip;
struct StoragePickRequest;
class SwipeTapArea;

class StoragePickerPanel : public platform::Behaviour, public windows::IBackPressListener {
    HF_TYPE_BODY(StoragePickerPanel)
public:
    platform::WeakRef<platform::GameObject> root;
    std::vector<platform::WeakRef<platform::Button>> closeButtons;
    platform::WeakRef<StorageItemStrip> strip;
    platform::WeakRef<StorageItemCell> previewCell;
    platform::WeakRef<AmountStepper> stepper;
    platform::WeakRef<platform::Button> applyButton;
    platform::WeakRef<SwipeTapArea> previewSwipe;
    // The shipped catalogue when none is set.
    hud::RewardIconCatalog* iconCatalog = nullptr;

    bool IsShown() const;
    IStoragePickSource* Source() const { return source_.get(); }

    void OnRequest(const StoragePickRequest& request);
    void OnSelectionChanged(std::uint32_t itemId);
    void Apply();
    void Hide();
    void ShowPickedTooltip();
    bool OnBackPress() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();
    hud::RewardIconCatalog* Icons();

    std::shared_ptr<IStoragePickSource> source_;
    platform::Connection swipeLeft_;
    platform::Connection swipeRight_;
    platform::Connection tap_;
};
HF_TYPE(StoragePickerPanel, "Survival.Inventory.UI.StoragePickerPanel", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(StoragePickerPanel, root, closeButtons, strip, previewCell, stepper, applyButton, iconCatalog, previewSwipe)

}  // namespace game::inventory
