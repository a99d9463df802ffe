#pragma once
// The small window of an item's actions that a slot opens. Rows come from a
// pool of the row template; a click runs its action and closes the menu. A
// menu with one action runs it at once, and a release of the primary button
// away from the menu closes it unless it lands on a filled slot.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/rows/InventoryContextMenuRowUI.h"
#include "ui/general/pools/ObjectPools.h"

namespace platform {
class RectTransform;
}
namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class InventoryContextMenu : public platform::Behaviour {
    HF_TYPE_BODY(InventoryContextMenu)
public:
    using Callback = std::function<void(InventoryItemBase&)>;
    struct Option {
        std::string actionName;
        Callback useItemCallback;
        platform::WeakRef<InventoryContextMenuRowUI> uiElement;
    };
    // A release further than this from where the menu opened closes it (screen pixels).
    static constexpr float kCloseDistance = 50.0f;

    platform::WeakRef<platform::RectTransform> container;
    platform::WeakRef<InventoryContextMenuRowUI> rowPrefab;
    bool autoUseSingleOption = true;
    bool closeOnClickOutside = true;
    bool positionAtPointer = true;

    void ClearMenuOptions();
    void AddMenuOption(const std::string& name, InventoryItemBase& item, Callback callback);
    // Shows the menu's window (the options run from there).
    void Show();
    void Hide();
    bool IsVisible() const;
    const std::vector<Option>& Options() const { return options_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShown();
    void MoveToPointer();
    windows::UIWindow* Window();

    std::vector<Option> options_;
    platform::WeakRef<windows::UIWindow> window_;
    std::unique_ptr<general::ComponentPool<InventoryContextMenuRowUI>> rowPool_;
    platform::Vector2 openedAt_{};
    bool subscribed_ = false;
};
HF_TYPE(InventoryContextMenu, "Tessary.Inventory.UI.InventoryContextMenu", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryContextMenu, container, rowPrefab, autoUseSingleOption, closeOnClickOutside, positionAtPointer)

}  // namespace game::inventory
