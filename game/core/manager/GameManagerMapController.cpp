#include "game/core/manager/GameManagerMapController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"

namespace game {

GameManagerMapController::GameManagerMapController(GameManager* manager, framework::EventManager* bus)
    : SaveSection(manager, bus) {}

// The bus holds its subscribers weakly, so the subscription ends with this
// object; the bus itself may already be gone (it belongs to the composition
// root, which a closing game can destroy first).
GameManagerMapController::~GameManagerMapController() = default;

std::string GameManagerMapController::NameNextScene() const {
    return PrefsStore::GetString(kNameNextSceneKey, "Locations");
}
void GameManagerMapController::SetNameNextScene(const std::string& name) {
    PrefsStore::SetString(kNameNextSceneKey, name);
}
std::string GameManagerMapController::LocationName() const { return PrefsStore::GetString(kLocationNameKey, "Home"); }
void GameManagerMapController::SetLocationName(const std::string& name) {
    PrefsStore::SetString(kLocationNameKey, name);
}
std::string GameManagerMapController::TimeAtHome() const { return PrefsStore::GetString(kTimeAtHomeKey, "0"); }
void GameManagerMapController::SetTimeAtHome(const std::string& value) { PrefsStore::SetString(kTimeAtHomeKey, value); }
std::int32_t GameManagerMapController::RandomTimeLock() const { return PrefsStore::GetInt(kRandomTimeLockKey, 0); }
void GameManagerMapController::SetRandomTimeLock(std::int32_t value) { PrefsStore::SetInt(kRandomTimeLockKey, value); }

void GameManagerMapController::SetCurrentLocation(const std::string& value) {
    if (value == currentLocation_) return;
    previousLocation_ = currentLocation_;
    currentLocation_ = value;
    if (!Bus()) return;
    Bus()->Publish(LocationExitCondition(*previousLocation_));
    Bus()->Publish(LocationCondition(currentLocation_));
}

void GameManagerMapController::EnterHomeLocation() {
    if (TimeAtHome() == "0" && GameManagerTimeController::HasTrustedTime()) {
        platform::Log::Info(kEnterHomeLog);
        GameManagerTimeController::SaveDate(kTimeAtHomeKey, GameManagerTimeController::CurrentDateTime());
    }
    SetCurrentLocation(kHomeScene);
    difficulty_ = Difficulty::None;
}

void GameManagerMapController::Init() {
    if (!Bus() || subscribed_) return;
    Bus()->Subscribe<SceneLoadStartedEvent>(this, &GameManagerMapController::OnSceneLoadStarted);
    subscribed_ = true;
}

void GameManagerMapController::OnSceneLoadStarted(const SceneLoadStartedEvent& event) { SetCurrentLocation(event.Name); }

} // namespace game
