#include "game/core/manager/GameManagerMapController.h"

#include <charconv>
#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// A date in its 64-bit binary form as decimal text. The time service never
// gives a date before 1970, so an earlier one is a damaged text (a number cut
// short reads as a moment in the year 1).
bool IsStoredDate(const std::string& text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    try {
        return platform::DateTime::FromBinary(binary).Ticks() >= platform::DateTime::UnixEpochTicks;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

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
std::string GameManagerMapController::TimeAtHome() const {
    const std::string text = PrefsStore::GetString(kTimeAtHomeKey, "0");
    if (text == "0" || IsStoredDate(text)) return text;
    // Read as no entry yet; kept aside first, as the next entry writes over it.
    const std::string side = PrefsStore::KeepUnreadable(kTimeAtHomeKey, text);
    platform::Log::Error(std::string("[Map] The time under \"") + kTimeAtHomeKey + "\" does not read ('" + text +
                         "'); it counts as no home entry yet and is kept under \"" + side + "\"");
    return "0";
}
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
