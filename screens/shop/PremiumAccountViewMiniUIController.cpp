/*
 * Repaint does all the work: it picks the entries for the mode, drops rows that have died, adds
 * rows until there are enough, then paints row i with entry i. Without a controller it logs a
 * warning and leaves the rows as they are.
 */
#include "screens/shop/PremiumAccountViewMiniUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "screens/shop/PremiumBonusView.h"

namespace game::shop {

void PremiumAccountViewMiniUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumAccountViewController>(*this);
}

void PremiumAccountViewMiniUIController::Initialize() {
    framework::UIPanel::Initialize();
    Repaint();
}

void PremiumAccountViewMiniUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    Repaint();
}

void PremiumAccountViewMiniUIController::Repaint() {
    PremiumAccountViewController* controller = GetController();
    if (!controller) {
        platform::Log::Warning("[PremiumAccount] The premium bonus list was not initialised", this);
        return;
    }
    switch (mode) {
    case 0: entries_ = controller->MiniIconEntries(); break;
    case 1: entries_ = controller->BigIconEntries(); break;
    case 2: entries_ = controller->AllEntries(); break;
    // An unknown mode gives an empty list, so the loop at the end hides every row.
    default: entries_.clear(); break;
    }
    // Rows destroyed with their parent are no longer counted.
    std::erase_if(views_, [](const platform::WeakRef<PremiumBonusView>& view) { return !view.Get(); });
    PremiumBonusView* templateView = itemTemplate.Get();
    platform::Transform* under = parent.Get() ? parent.Get() : &GetGameObject().GetTransform();
    // With 2 rows and 5 entries this adds 3; with 5 rows and 3 entries it adds none, and rows 3
    // and 4 are hidden below. Without a template the rows already made still show the first
    // entries.
    while (views_.size() < entries_.size() && templateView) {
        views_.emplace_back(&platform::Instantiate(*templateView, under));
    }
    if (views_.size() < entries_.size())
        platform::Log::Error("[PremiumAccount] The premium bonus list has no row template to show its bonuses", this);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        // Dead references were erased above, which is why the pointer is used without a check.
        PremiumBonusView* view = views_[i].Get();
        const bool shown = i < entries_.size();
        view->GetGameObject().SetActive(shown);
        if (shown) view->Repaint(longText, *entries_[i]);
    }
}

} // namespace game::shop
