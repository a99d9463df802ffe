#include "game/map/scenes/LocationLoaderController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/SceneNames.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {
namespace {

// The 64-bit binary form of the time service's UTC date, as decimal text.
std::string UtcNowText() { return std::to_string(GameManagerTimeController::CurrentDateTime().ToBinary()); }

} // namespace

void LocationLoaderController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<LocationLoadRequestEvent>(this, &LocationLoaderController::OnLoadRequest);
    subscribed_ = true;
}

void LocationLoaderController::Unsubscribe() {
    if (!subscribed_ || !GetEventManager()) return;
    GetEventManager()->Unsubscribe<LocationLoadRequestEvent>(this, &LocationLoaderController::OnLoadRequest);
    subscribed_ = false;
}

void LocationLoaderController::OnLoadRequest(const LocationLoadRequestEvent& request) {
    // Before the time service has a reading the date would be the zero date.
    if (GameManagerTimeController::HasTrustedTime()) PrefsStore::SetString(GameManager::kSystemTimeKey, UtcNowText());
    StartRoutine(LoadAfterDelay(request));
}

platform::Routine LocationLoaderController::LoadAfterDelay(LocationLoadRequestEvent request) {
    co_await platform::WaitSeconds(kDelaySeconds);
    if (GameManager* manager = GameManager::Instance()) {
        if (GameManagerInventoryController* inventory = manager->InventoryController()) inventory->SaveAll();
        GameManagerMapController& section = manager->Map();
        section.SetIsNewSave(request.IsNewSave);
        section.SetNameNextScene(request.Name);
        section.SetLocationDifficulty(request.DifficultyType);
        if (SceneNames::IsHomeLocation(request.Name) && section.TimeAtHome() == "0") section.SetTimeAtHome(UtcNowText());
    }
    if (auto* bus = GetEventManager()) bus->Publish(SceneLoadRequest(request.Name, SceneLoadRequest::Mode::Single));
}

} // namespace game
