/*
 * Connects a StatusController to the icons in statusObjects. The controller is created on enable
 * and dropped on disable, and each status reaches its icon through Apply, matched by name.
 */
#include "screens/hud/statuses/HUDStatusesView.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "screens/hud/statuses/StatusController.h"

namespace game::hud {

// Defined here because unique_ptr needs the complete StatusController to destroy it, and the
// header only declares that class.
HUDStatusesView::HUDStatusesView() = default;
HUDStatusesView::~HUDStatusesView() = default;

void HUDStatusesView::OnEnable() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    controller_ = std::make_unique<StatusController>(manager->Stats());
    changed_ = controller_->StatusChanged.Connect([this](const std::string& name, bool active) { Apply(name, active); });
    // The controller reported its first evaluation inside its constructor, before the connection
    // existed, so the stored flags are applied once by hand.
    for (const auto& [name, active] : controller_->ActiveStatuses()) Apply(name, active);
}

void HUDStatusesView::OnDisable() {
    changed_.Disconnect();
    controller_.reset();
}

void HUDStatusesView::Apply(const std::string& name, bool active) {
    for (const StatusObject& status : statusObjects) {
        if (status.name != name) continue;
        platform::GameObject* icon = status.object.Get();
        if (!icon) return;
        icon->SetActive(active);
        platform::Transform* parent = active ? container.Get() : &GetTransform();
        if (parent) icon->GetTransform().SetParent(parent, false);
        return;
    }
}

} // namespace game::hud
