#pragma once
// The scene side of the shared loot window: it owns the window's collection
// (BoxUI) and its locked part (HackLootContainerView), hands both to the
// inventory manager when it wakes (lootWindow, hackLootWindow) and takes them
// back when it goes, and passes the window's shown and hidden callbacks on.
// Containers that start before it wakes find no window and stay inert.

#include <cstdint>
#include <memory>

#include "game/items/collections/ICollectionHolder.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace platform {
class Animator;
class GameObject;
class RectTransform;
}

namespace game {
class BoxUI;
class HackLootContainerView;
namespace windows {
class UIWindow;
}
}

namespace game::inventory {

class LootWindow : public platform::Behaviour, public ICollectionHolder {
    HF_TYPE_BODY(LootWindow)
public:
    // Runs before ordinary components, so that the scene's boxes find it at start.
    static constexpr int kExecutionOrder = -500;

    LootWindow();
    ~LootWindow() override;

    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<platform::RectTransform> takeAllButton;
    platform::WeakRef<platform::GameObject> extraControls;
    platform::WeakRef<platform::GameObject> putAllButton;
    platform::WeakRef<platform::GameObject> closeButton;
    platform::WeakRef<platform::GameObject> takeAllTipOverlay;
    platform::WeakRef<platform::GameObject> closeTipOverlay;
    platform::WeakRef<platform::Animator> takeAllFullAnimator;
    platform::WeakRef<platform::Animator> putAllFullAnimator;
    std::uint32_t columns = 5;
    // The locked part's controls; none set: the window has no hack panel.
    platform::WeakRef<platform::Button> hackButton;
    platform::WeakRef<platform::Text> hackPriceText;
    platform::WeakRef<platform::GameObject> hackedObject;
    platform::WeakRef<platform::GameObject> lockedObject;

    BoxUI& Collection() { return *box_; }
    HackLootContainerView& HackView() { return *hack_; }
    // The window's slot grid shows this collection: it is renamed after each
    // opened container, so a grid that first starts while one is open cannot
    // find it by its closed name.
    ItemCollectionBase* HeldCollection() const override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bound to the window's controls.
    void TakeAll();
    void PutAll();
    void SortAll();

private:
    void OnShown();
    void OnHidden();

    std::unique_ptr<BoxUI> box_;
    std::unique_ptr<HackLootContainerView> hack_;
    bool handedOver_ = false;
};
HF_TYPE(LootWindow, "Survival.Loot.UI.LootWindow", HF_BASES(platform::Behaviour), .module = "Game",
        .executionOrder = LootWindow::kExecutionOrder)
HF_RECORD(LootWindow, window, takeAllButton, extraControls, putAllButton, closeButton, takeAllTipOverlay,
          closeTipOverlay, takeAllFullAnimator, putAllFullAnimator, columns, hackButton, hackPriceText, hackedObject,
          lockedObject)

}  // namespace game::inventory
