/*
 * Turns an enemy's type into a view id through the tracking controller and picks bars by that id.
 * Controller supplies the bound controller or one found in the scene, ViewIdOf asks it, and Show
 * and Hide compare the answer with the ids set on the bars.
 */
#include "screens/hud/enemy/EnemyHealthBarView.h"

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game::hud {

EnemyTrackingController* EnemyHealthBarView::Controller() const {
    if (EnemyTrackingController* bound = GetController()) return bound;
    // A HUD placed without a binding container takes the scene's tracker,
    // looked for again only once the one it found is gone or inactive.
    EnemyTrackingController* found = foundTracker_.Get();
    if (!found || !found->GetGameObject().ActiveInHierarchy()) {
        // The search may find nothing; it then runs again on the next call.
        found = platform::FindObjectOfType<EnemyTrackingController>();
        foundTracker_ = platform::WeakRef<EnemyTrackingController>(found);
    }
    return found;
}

std::string EnemyHealthBarView::ViewIdOf(std::int32_t typeId) const {
    EnemyTrackingController* controller = Controller();
    // Without a controller the id is empty, so a bar with a viewId of its own does not match.
    return controller ? controller->GetViewId(typeId) : std::string();
}

void EnemyHealthBarView::Show(const std::string& enemyName, float value, std::int32_t typeId, float maxValue) {
    const std::string id = ViewIdOf(typeId);
    for (const auto& ref : bars) {
        EnemyHealthBar* match = ref.Get();
        if (!match || match->viewId != id) continue;
        // Bars of other views hide only once a bar of this view is found, so an enemy without one
        // leaves the panel as it was.
        for (const auto& other : bars)
            if (EnemyHealthBar* bar = other.Get(); bar && bar->viewId != id) bar->Hide();
        match->Show(enemyName, value, maxValue);
    }
}

void EnemyHealthBarView::Hide(std::int32_t typeId) {
    const std::string id = ViewIdOf(typeId);
    for (const auto& ref : bars)
        if (EnemyHealthBar* bar = ref.Get(); bar && bar->viewId == id) {
            bar->Hide();
            return;
        }
    platform::Log::Info("[EnemyHealthBarView] No bar serves view \"" + id + "\"", this);
}

void EnemyHealthBarView::HideAll() {
    for (const auto& ref : bars)
        if (EnemyHealthBar* bar = ref.Get()) bar->Hide();
}

} // namespace game::hud
