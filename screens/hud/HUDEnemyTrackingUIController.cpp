#include "screens/hud/HUDEnemyTrackingUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace ui {

using game::markers::HUDIndicatorView;

HUDIndicatorView* HUDEnemyTrackingUIController::IndicatorOf(std::int32_t instanceId) const {
    auto found = shown_.find(instanceId);
    return found == shown_.end() ? nullptr : found->second.view.Get();
}

std::size_t HUDEnemyTrackingUIController::PooledCount(const std::string& viewId) const {
    auto found = pools_.find(viewId);
    if (found == pools_.end()) return 0;
    std::size_t count = 0;
    for (const auto& view : found->second) count += view.Get() != nullptr;
    return count;
}

void HUDEnemyTrackingUIController::Initialize() {
    UIPanel::Initialize();
    ShowTracked();
}

void HUDEnemyTrackingUIController::Subscribe() {
    UIPanel::Subscribe();
    game::EnemyTrackingController* controller = GetController();
    if (!controller) return;
    started_ = controller->TrackingStarted.Connect([this](game::TransformPositionData& e) { OnTrackingStarted(e); });
    stopped_ = controller->TrackingStopped.Connect([this](game::TransformPositionData& e) { OnTrackingStopped(e); });
    ShowTracked();
}

void HUDEnemyTrackingUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    started_.Disconnect();
    stopped_.Disconnect();
    HideAll();
}

void HUDEnemyTrackingUIController::OnDestroy() {
    started_.Disconnect();
    stopped_.Disconnect();
    HideAll();
}

void HUDEnemyTrackingUIController::ShowTracked() {
    if (game::EnemyTrackingController* controller = GetController())
        for (game::TransformPositionData* enemy : controller->Tracked())
            if (!shown_.count(enemy->InstanceId)) OnTrackingStarted(*enemy);
}

void HUDEnemyTrackingUIController::HideAll() {
    std::vector<std::int32_t> ids;
    for (const auto& [id, shown] : shown_) ids.push_back(id);
    for (std::int32_t id : ids) {
        Shown shown = shown_[id];
        shown_.erase(id);
        if (game::markers::ScreenMarkerLayer* layer = markerLayer.Get()) layer->RemoveMarker(shown.handle);
        if (HUDIndicatorView* view = shown.view.Get()) {
            view->GetGameObject().SetActive(false);
            pools_[shown.viewId].emplace_back(view);
        }
    }
}

HUDIndicatorView* HUDEnemyTrackingUIController::TakeView(const std::string& viewId) {
    auto& pool = pools_[viewId];
    while (!pool.empty()) {
        HUDIndicatorView* view = pool.back().Get();
        pool.pop_back();
        if (view) return view;
    }
    for (const auto& entry : templates) {
        HUDIndicatorView* model = entry.Get();
        if (!model || model->Key != viewId) continue;
        platform::GameObject& copy = platform::Instantiate(model->GetGameObject(), &GetGameObject().GetTransform());
        return copy.GetComponent<HUDIndicatorView>();
    }
    if (missingLogged_.insert(viewId).second)
        platform::Log::Warning("[HUDEnemyTrackingUIController] No indicator template for view id \"" + viewId + "\"",
                               this);
    return nullptr;
}

void HUDEnemyTrackingUIController::OnTrackingStarted(game::TransformPositionData& enemy) {
    game::EnemyTrackingController* controller = GetController();
    game::markers::ScreenMarkerLayer* layer = markerLayer.Get();
    if (!controller || !layer || shown_.count(enemy.InstanceId)) return;
    const std::string viewId = controller->GetViewId(enemy.TypeId);
    if (viewId.empty()) return;
    HUDIndicatorView* view = TakeView(viewId);
    if (!view) return;
    view->GetGameObject().SetActive(true);
    Shown shown;
    shown.handle = layer->AddMarker(enemy, *view, game::markers::IndicatorShowMode::OnlyOutScreen);
    shown.viewId = viewId;
    shown.view = view;
    shown_[enemy.InstanceId] = shown;
}

void HUDEnemyTrackingUIController::OnTrackingStopped(game::TransformPositionData& enemy) {
    auto found = shown_.find(enemy.InstanceId);
    if (found == shown_.end()) return;
    const Shown shown = found->second;
    shown_.erase(found);
    if (game::markers::ScreenMarkerLayer* layer = markerLayer.Get()) layer->RemoveMarker(shown.handle);
    if (HUDIndicatorView* view = shown.view.Get()) {
        view->GetGameObject().SetActive(false);
        pools_[shown.viewId].emplace_back(view);
    }
}

} // namespace ui
