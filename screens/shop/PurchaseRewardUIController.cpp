/*
 * Swaps the first-purchase preview for an advertising popup and back again. Initialisation looks
 * the popup up once, from the root of the panel's UI tree, and keeps a weak reference, so Show has
 * to come after it.
 */
#include "screens/shop/PurchaseRewardUIController.h"

#include <string>

#include "framework/views/UIContainer.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/shop/PurchaseRewardUIView.h"
#include "ui/views/ControllerTree.h"

namespace game::shop {

void PurchaseRewardUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PurchaseRewardController>(*this);
}

void PurchaseRewardUIController::Initialize() {
    framework::UIPanel::Initialize();
    framework::UIContainer* parent = Parent();
    // Without a parent there is no tree to search: popup_ stays empty and Show takes its error
    // path.
    if (!parent) return;
    framework::UIContainer& root = views::ControllerTree::GetRoot(*parent);
    popup_ = root.FindPanelRecursive<PurchaseShowRewardUIView>();
    if (!popup_)
        platform::Log::Warning("PurchaseShowRewardUIView Not found in root: " + root.GetGameObject().Name(), this);
}

void PurchaseRewardUIController::Show(std::function<void()> closeAction) {
    PurchaseShowRewardUIView* popup = popup_.Get();
    // Checked before the preview is hidden, because without a popup no close would bring it back.
    if (!popup) {
        platform::Log::Error(std::string(first_purchase::kTag) + " The first-purchase reward has no popup to show it in",
                             this);
        return;
    }
    SetActive(false);
    // The popup may outlive this preview: the preview is reached weakly.
    platform::WeakRef<PurchaseRewardUIController> self(this);
    popup->Show(first_purchase::kRewardId, [self, closeAction = std::move(closeAction)] {
        if (PurchaseRewardUIController* preview = self.Get()) preview->SetActive(true);
        // Runs even when the preview is already gone; an empty action is skipped.
        if (closeAction) closeAction();
    });
}

} // namespace game::shop
