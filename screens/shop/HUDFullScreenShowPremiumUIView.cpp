/*
 * Moves the premium page in and out of its list as the account changes. Each change event leads to
 * OnChanged, which reads the account again and either closes or opens the page; turning the list
 * to it is a separate step in ShowPage.
 */
#include "screens/shop/HUDFullScreenShowPremiumUIView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/views/ControllerTree.h"

namespace game::shop {

void HUDFullScreenShowPremiumUIView::ListControllerHandlers(framework::ControllerHandlerList& list) {
    scrolling::WindowMover::ListControllerHandlers(list);
    list.Add<PremiumAccountController>(*this);
}

// Without a controller the premium counts as not bought.
bool HUDFullScreenShowPremiumUIView::IsPremiumBought() const {
    const PremiumAccountController* account = GetController();
    return account && account->IsPremiumActive();
}

// Heard from the start, also while parked and hidden.
void HUDFullScreenShowPremiumUIView::Initialize() {
    scrolling::WindowMover::Initialize();
    if (PremiumAccountController* account = GetController(); account && !changed_.Connected())
        changed_ = account->Changed.Connect([this] { OnChanged(); });
}

void HUDFullScreenShowPremiumUIView::OnDestroy() { changed_.Disconnect(); }

void HUDFullScreenShowPremiumUIView::OnChanged() {
    if (IsPremiumBought())
        Close();
    else
        OpenUI();
}

void HUDFullScreenShowPremiumUIView::ShowPage() {
    if (scrolling::HorizontalElementScrolling* list = Scrolling())
        list->SetOrder(GetGameObject().GetTransform().GetSiblingIndex(), false);
    views::ControllerTree::ActivateWithParents(*this);
}

void HUDFullScreenShowPremiumUIView::OpenAndShow() {
    OpenUI();
    ShowPage();
}

} // namespace game::shop
