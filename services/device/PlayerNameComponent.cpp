#include "services/device/PlayerNameComponent.h"

#include "framework/state/UnreadableText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "services/device/PlayerDataService.h"
#include "services/device/PlayerProfile.h"

namespace services {

namespace prefs = platform::PlayerPrefs;

namespace {

platform::RandomSource* idSourceOverride = nullptr;

// The number is drawn from a copy of the game's shared random source: the
// same start draws the same number (replays store the same bytes), and the
// shared sequence that loot and spawns read is not moved by it.
int DrawId() {
    if (idSourceOverride) return idSourceOverride->Range(100000, 999999);
    platform::RandomSource copy(0);
    copy = platform::Random::Source();
    return copy.Range(100000, 999999);
}

// The ids GeneratePlayerId draws: six digits, 100000 to 999998.
bool IsPlayerId(const std::string& text) {
    if (text.size() != 6 || text[0] == '0' || text == "999999") return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

void PlayerNameComponent::SetIdSource(platform::RandomSource* source) { idSourceOverride = source; }

std::string PlayerNameComponent::GetPlayerId() {
    if (prefs::HasKey(kPlayerIdKey)) {
        const std::string text = prefs::GetString(kPlayerIdKey);
        if (IsPlayerId(text)) return text;
        // A damaged id is kept aside and a new one drawn, as for a first start.
        const std::string side = framework::KeepUnreadableText(kPlayerIdKey, text);
        platform::Log::Error("[PlayerName] The player id under \"" + std::string(kPlayerIdKey) + "\" does not read ('" +
                             text + "'); a new one is drawn and the old text kept under \"" + side + "\"");
    }
    GeneratePlayerId();
    return prefs::GetString(kPlayerIdKey);
}

void PlayerNameComponent::GeneratePlayerId() {
    // Range's upper end is left out: 999999 is never drawn.
    prefs::SetString(kPlayerIdKey, std::to_string(DrawId()));
}

void PlayerNameComponent::SetPlayerId(std::string_view value) { prefs::SetString(kPlayerIdKey, value); }

bool PlayerNameComponent::HasCustomName() { return prefs::HasKey(kCustomNameKey); }

std::string PlayerNameComponent::GetCustomName() { return prefs::GetString(kCustomNameKey); }

void PlayerNameComponent::SetCustomName(std::string_view value) {
    if (value.empty())
        prefs::DeleteKey(kCustomNameKey);
    else
        prefs::SetString(kCustomNameKey, value);
}

bool PlayerNameComponent::HasPlayerName() { return prefs::HasKey(kPlayerNameKey); }

std::string PlayerNameComponent::GetPlayerName() {
    if (!HasPlayerName()) return GetCustomName() + "_" + GetPlayerId();
    return prefs::GetString(kPlayerNameKey);
}

void PlayerNameComponent::SetPlayerName(std::string_view value) { prefs::SetString(kPlayerNameKey, value); }

std::string PlayerNameComponent::GetDisplayName() {
    const std::string id = GetPlayerId();
    if (HasCustomName()) return GetCustomName() + "_" + id;
    if (HasPlayerName()) return prefs::GetString(kPlayerNameKey);
    return std::string(kDefaultPrefix) + id;
}

platform::Connection PlayerNameComponent::AddOnNameChanged(std::function<void(const std::string&)> handler) {
    return onNameChanged_.Connect(std::move(handler));
}

void PlayerNameComponent::ChangeName(std::string_view name) {
    SetCustomName(name);
    onNameChanged_.Invoke(GetDisplayName());
}

void PlayerNameComponent::OnPlayerChanged(const std::shared_ptr<PlayerProfile>& playerData) {
    if (!playerData) return;
    // The id first, whichever of the two arrives first: a start then stores
    // the same keys in the same order every time.
    GetPlayerId();
    SetPlayerName(playerData->DisplayName());
    onNameChanged_.Invoke(GetDisplayName());
}

void PlayerNameComponent::OnEnable() {
    OnPlayerChanged(PlayerDataService::Current());
    // The connection ends with the component, so a destroyed one is never called.
    profileConnection_ = PlayerDataService::AddOnPlayerChanged(
        [this](const std::shared_ptr<PlayerProfile>& profile) { OnPlayerChanged(profile); });
}

void PlayerNameComponent::OnDisable() { PlayerDataService::RemoveOnPlayerChanged(profileConnection_); }

} // namespace services
