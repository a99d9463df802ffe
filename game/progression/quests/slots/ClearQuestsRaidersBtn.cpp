/*
 * Binds a button's click to Run, which picks one of three resets by the command text. One works
 * through the live quest slots, the other two write straight to the stored preferences. Text that
 * matches no command only logs a warning.
 */
#include "game/progression/quests/slots/ClearQuestsRaidersBtn.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"

namespace game {

void ClearQuestsRaidersBtn::Awake() {
    // A button set by the scene wins; the search on the own object is only the fallback.
    if (!button) button = GetGameObject().GetComponent<platform::Button>();
    if (platform::Button* own = button.Get()) own->onClick.AddListener({this, &ClearQuestsRaidersBtn::Run});
}

void ClearQuestsRaidersBtn::OnDestroy() {
    // Takes the same object and method pair that Awake added, so the button cannot call a
    // destroyed object.
    if (platform::Button* own = button.Get()) own->onClick.RemoveListener({this, &ClearQuestsRaidersBtn::Run});
}

void ClearQuestsRaidersBtn::Run() {
    if (command == "Clear")
        Clear();
    else if (command == "ResetMiaQuestsEnd")
        ResetMiaQuestsEnd();
    else if (command == "ResetCity")
        ResetCity();
    else
        platform::Log::Warning("[Cheat] '" + command + "' is no raider quest command", this);
}

void ClearQuestsRaidersBtn::Clear() {
    if (Quest* quest = Quest::Instance()) {
        quest->ClearRaiderQuests();
        platform::Log::Info("[Cheat] the raiders' quests start over", this);
    }
}

void ClearQuestsRaidersBtn::ResetMiaQuestsEnd() {
    // The key is written only while a MiaQuests instance exists; otherwise the command does
    // nothing.
    if (MiaQuests::Instance()) PrefsStore::SetInt(kMiaQuestsEndKey, -1);
}

void ClearQuestsRaidersBtn::ResetCity() { PrefsStore::SetString(kCityKey, ""); }

} // namespace game
