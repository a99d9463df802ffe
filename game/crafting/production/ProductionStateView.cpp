/*
 * Keeps one marker copy for a station and fills its slider from the running round. Init supplies
 * the station name that SetState uses to choose a template, so it comes first, and also the data
 * Update reads. SetState replaces the copy, and Update finds the current marker through it each
 * frame.
 */
#include "game/crafting/production/ProductionStateView.h"

#include "game/core/manager/GameManagerTimeController.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/crafting/production/WorkbenchNotificationsController.h"
#include "game/crafting/production/ProductionStateMarker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Slider.h"

namespace game {

void ProductionStateView::Awake() { bonuses_ = platform::FindObjectOfType<StatusStatsProvider>(); }

void ProductionStateView::Init(const std::string& uniqueName, const BlueprintEntity* blueprint,
                               const WorkbenchSaveData* data) {
    uniqueName_ = uniqueName;
    blueprint_ = blueprint;
    data_ = data;
}

// Looked up at each call instead of cached, so it follows every swap made by SetState.
ProductionStateMarker* ProductionStateView::CurrentMarker() const {
    platform::GameObject* made = marker_.Get();
    return made ? made->GetComponentInChildren<ProductionStateMarker>(true) : nullptr;
}

void ProductionStateView::SetState(ProductionState state) {
    // The old copy goes even when the same state is set again or the new state has no template.
    if (platform::GameObject* old = marker_.Get()) {
        // Gone at once for every look-up, destroyed at the end of the frame.
        old->SetActive(false);
        platform::Destroy(*old);
    }
    marker_.Reset();
    WorkbenchNotificationsController* host = WorkbenchNotificationsController::Instance();
    if (!host) {
        platform::Log::Error(kNoControllerError, this);
        throw platform::NullReferenceError("Controller");
    }
    const platform::Prefab* original = host->GetIndicator(state, uniqueName_);
    if (!original) return;
    platform::GameObject* made = platform::Instantiate(*original, &GetTransform());
    if (!made) return;
    // The marker's LateUpdate does nothing without a target, so the copy is tied to this station's
    // transform here.
    if (auto* marker = made->GetComponentInChildren<ProductionStateMarker>(true)) marker->followTarget = &GetTransform();
    marker_ = made;
}

void ProductionStateView::Update() {
    // Until Init has given both there is no round to measure.
    if (!blueprint_ || !data_) return;
    ProductionStateMarker* marker = CurrentMarker();
    platform::Slider* slider = marker ? marker->progressSlider.Get() : nullptr;
    if (!slider) return;
    // A factor of 0 or below counts as 1, as the workbench counts it.
    const float factor = data_->WorkbenchSpeedFactor > 0.0f ? data_->WorkbenchSpeedFactor : 1.0f;
    // A duration of 60 at factor 2 gives a round of 30. The bonus is then applied to that
    // shortened length, not to the blueprint's duration.
    float round = blueprint_->Config().CraftingTimeDuration / factor;
    if (StatusStatsProvider* bonuses = bonuses_.Get()) round = bonuses->GetStat(kProductionStat).Apply(round);
    const std::int32_t now = clock ? clock() : GameManagerTimeController::CurrentDateSeconds();
    slider->maxValue = round;
    // A round started at 1000 shows 12 when the clock reads 1012.
    slider->SetValue(static_cast<float>(now - data_->TimeStartCraft));
}

} // namespace game
