#include "screens/worldmap/autogather/AutoGatherAllItemsUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "screens/worldmap/autogather/AutoGatherAllItemView.h"

namespace game::worldmap {

void AutoGatherAllItemsUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    Hide();
    AutoGatherAllItemsController* controller = GetController();
    if (subscribed_ || !controller) return;
    controller->VisibilityChanged.Add({this, &AutoGatherAllItemsUIController::OnVisibilityChanged});
    controller->ItemsChanged.Add({this, &AutoGatherAllItemsUIController::Hide});
    subscribed_ = true;
}

void AutoGatherAllItemsUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (AutoGatherAllItemsController* controller = GetController())
        controller->VisibilityChanged.Remove({this, &AutoGatherAllItemsUIController::OnVisibilityChanged});
    if (AutoGatherAllItemsController* controller = GetController())
        controller->ItemsChanged.Remove({this, &AutoGatherAllItemsUIController::Hide});
}

void AutoGatherAllItemsUIController::Hide() {
    if (platform::GameObject* panel = listPanel.Get()) panel->SetActive(false);
}

void AutoGatherAllItemsUIController::OnVisibilityChanged(bool visible) {
    platform::GameObject* panel = listPanel.Get();
    if (!visible) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    Fill();
}

void AutoGatherAllItemsUIController::Fill() {
    AutoGatherAllItemsController* controller = GetController();
    const AutoGatherAllItemsController::Rows* rows = controller ? controller->Items() : nullptr;
    const std::size_t n = rows ? rows->size() : 0;
    // A pooled view destroyed by someone else is made again.
    std::erase_if(pool_, [](const platform::WeakRef<AutoGatherAllItemView>& view) { return view.Expired(); });
    AutoGatherAllItemView* original = itemTemplate.Get();
    platform::Transform* under = container.Get();
    while (pool_.size() < n && original && under) {
        AutoGatherAllItemView& made = platform::Instantiate(*original, under);
        made.GetGameObject().SetName("AutoGatherAllItem");
        pool_.emplace_back(&made);
    }
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        AutoGatherAllItemView* view = pool_[i].Get();
        if (!view) continue;
        if (i >= n) {
            view->GetGameObject().SetActive(false);
            continue;
        }
        const AutoGatherAllItemsConfig& row = (*rows)[i];
        view->GetGameObject().SetActive(true);
        view->Initialize(row.Amount, controller->GetIcon(row.ItemId), row.ItemId);
        view->BindClick(controller);
    }
}

}  // namespace game::worldmap
