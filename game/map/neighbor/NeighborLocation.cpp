/*
 * Turns the stored progress of one neighbour into a single action for the visit and runs it on the
 * house builder. Start passes the current neighbour's name to Visit, where ChooseAction reads the
 * preferences, draws an action and writes its bookkeeping before Execute is called. The building
 * and step numbers are only read or deleted here, while the visit time, last state and passed flag
 * are also written.
 */
#include "game/map/neighbor/NeighborLocation.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/map/neighbor/ActionNeighbor.h"
#include "game/map/neighbor/NeighborClock.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "game/map/neighbor/NeighborLocationFileHelper.h"
#include "game/map/neighbor/NeirbornModelAndName.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

NeighborLocation*& Current() {
    static NeighborLocation* instance = nullptr;
    return instance;
}

}  // namespace

NeighborLocation::NeighborLocation() { Current() = this; }

NeighborLocation::~NeighborLocation() {
    // A newer instance may have taken the slot before this one is destroyed, so only the
    // registered instance clears it.
    if (Current() == this) Current() = nullptr;
}

NeighborLocation* NeighborLocation::Instance() { return Current(); }

std::string NeighborLocation::CurrentNeighbour() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Map().NeighbourName() : std::string();
}

void NeighborLocation::RecordVisit(const std::string& name, std::int32_t now) {
    lastOpenTime_ = now;
    // A clock without a reading would keep a time decades off, and the next
    // visit would count every cooldown as long over.
    if (!NeighborClock::Trusted()) {
        platform::Log::Warning("[Neighbor] The clock has no reading yet: the visit time of \"" + name +
                                   "\" is not kept",
                               this);
        return;
    }
    PrefsStore::SetInt(NeirbornModelAndName::LastOpenTimeKey(name), now);
}

const ActionNeighborBase* NeighborLocation::ChooseAction(const std::string& name) {
    const std::int32_t number = PrefsStore::GetInt(ActionNeighborBase::BuildingKey(name), -1);
    const std::int32_t step = PrefsStore::GetInt(ActionNeighborBase::StepKey(name), -1);
    const std::int32_t now = NeighborClock::Now();
    if (number == -1) {
        RecordVisit(name, now);
        return firstStartAction.Get();
    }

    const std::string openKey = NeirbornModelAndName::LastOpenTimeKey(name);
    lastOpenTime_ = PrefsStore::GetInt(openKey, 0);
    // With no stored time, RecordVisit sets lastOpenTime_ to now. The elapsed time below is then
    // 0, and only actions with a cooldown of 0 or less count as rested.
    if (lastOpenTime_ == 0) RecordVisit(name, now);
    const std::string lastState = PrefsStore::GetString(LastStateKey(name), "");
    // One roll serves the whole list, so chances are not independent: a roll of 0.4 drops an
    // action with chance 0.3 and keeps those with 0.5 and 0.9 together.
    const float roll = platform::Random::Value();
    const bool hasNext = NeighborLocationFileHelper::Exists(NeighborLocationFileHelper::kBuildingPath, number, step + 1);
    if (!hasNext) PrefsStore::SetInt(PassedKey(name), 1);

    std::vector<const ActionNeighborBase*> candidates;
    for (const auto& entry : actions) {
        const ActionNeighborBase* action = entry.Get();
        if (!action) continue;
        // The subtraction is done in 64 bits, so two distant 32-bit times cannot overflow it.
        const bool rested = static_cast<std::int64_t>(now) - lastOpenTime_ >= action->Cooldown();
        const bool repeatable = action->Name() == ActionNeighborBase::kNextStepName || action->Name() != lastState;
        if (rested && step >= action->minStep && repeatable && !(action->requiresNextStep && !hasNext) &&
            action->chance >= roll)
            candidates.push_back(action);
    }
    if (!candidates.empty()) {
        const ActionNeighborBase* chosen =
            candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
        RecordVisit(name, now);
        // The next-step action may be drawn twice running, so its name is not kept. Storing an
        // empty name also lifts the block on the action chosen before it.
        PrefsStore::SetString(LastStateKey(name),
                              chosen->Name() == ActionNeighborBase::kNextStepName ? std::string() : chosen->Name());
        return chosen;
    }
    // Restoring does not record a visit, so the cooldowns keep running from the last change. On
    // the final step the restore action's name replaces the last state, which makes the previously
    // drawn action repeatable again. The result is null when no restore action is set, and Visit
    // handles that.
    const ActionNeighborBase* restore = restoreAction.Get();
    if (!hasNext && restore) PrefsStore::SetString(LastStateKey(name), restore->Name());
    return restore;
}

void NeighborLocation::Visit(const std::string& name) {
    NeighborLocationBuilder* builder = locationBuilder.Get();
    if (!builder) {
        platform::Log::Error("[Neighbor] The neighbour's location has no house builder: the house is not built", this);
        return;
    }
    lastAction_ = ChooseAction(name);
    if (!lastAction_) {
        platform::Log::Error("[Neighbor] The neighbour's location has no action for this visit: the house is not built",
                             this);
        return;
    }
    platform::Log::Info("[Neighbor] Visit of \"" + name + "\": " + lastAction_->Name(), this);
    lastAction_->Execute(name, *builder);
}

void NeighborLocation::ResetNeighbor(const std::string& name) {
    PrefsStore::DeleteKey(ActionNeighborBase::BuildingKey(name));
    PrefsStore::DeleteKey(ActionNeighborBase::StepKey(name));
    PrefsStore::DeleteKey(LastStateKey(name));
    PrefsStore::DeleteKey(NeirbornModelAndName::LastOpenTimeKey(name));
    // Deleting the save needs the builder; the preference keys are removed with or without it.
    if (NeighborLocationBuilder* builder = locationBuilder.Get()) ActionNeighborBase::DeleteSave(*builder);
    PrefsStore::DeleteKey(PassedKey(name));
}

void NeighborLocation::Start() { Visit(CurrentNeighbour()); }

}  // namespace game
