/*
 * Turns time since the last home visit into extra energy, shows the wait for the next energy
 * point, and switches the home screen's badge and popups. The saved moment links one visit to the
 * next: ApplyRestBonus reads it, grants energy for the time since, then replaces it with the
 * current time, or with "0" where no bonus applies. Update passes the seconds left to Refresh when
 * they change, and Refresh shows or hides the timer. BuiltNames feeds both the bonus and its
 * badge, so the two judge the same buildings.
 */
#include "screens/hud/popups/EnergyRefillTimer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/SceneNames.h"
#include "game/core/energy/RestBonus.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerMapController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Text.h"
#include "services/time/TimeService.h"

namespace game::hud {
namespace {

// The stored moment as a date; false for "0", an unreadable text or a zero date.
bool ReadMoment(const std::string& text, platform::DateTime& moment) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The number must fill the whole text: "12x" parses as 12 but stops before the end and is
    // refused. An empty text gives a parse error.
    if (error != std::errc() || end != text.data() + text.size() || binary == 0) return false;
    try {
        moment = platform::DateTime::FromBinary(binary);
    } catch (const std::exception&) {
        return false;
    }
    return moment.Ticks() != 0;
}

}  // namespace

std::string EnergyRefillTimer::FormatCountdown(float seconds) {
    const auto t = static_cast<long long>(std::trunc(seconds));
    char text[16];
    // 3725.9 seconds is cut to 3725: 3725 % 3600 / 60 gives 2 and 3725 % 60 gives 5, so the text
    // is "02:05" and the full hour is dropped.
    std::snprintf(text, sizeof text, "%02lld:%02lld", t % 3600 / 60, t % 60);
    return text;
}

std::vector<std::string> EnergyRefillTimer::BuiltNames() {
    std::vector<std::string> names;
    GameManager* manager = GameManager::Instance();
    BuildingItemsModel* buildings = manager ? manager->BuildingDataModel() : nullptr;
    if (!buildings) return names;
    for (const auto& item : buildings->Items())
        if (item && item->BlueprintName) names.push_back(*item->BlueprintName);
    return names;
}

void EnergyRefillTimer::Start() { ApplyRestBonus(); }

void EnergyRefillTimer::ApplyRestBonus() {
    ApplyRestBonus(services::TimeService::HasTime(), services::TimeService::UtcNow());
}

void EnergyRefillTimer::ApplyRestBonus(bool trusted, platform::DateTime now) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    GameManagerMapController& map = manager->Map();
    const std::string location = map.LocationName();
    // An empty location counts as home. This test stands before the time check, so a start
    // elsewhere clears the moment even without trusted time.
    if (location != "Home" && !location.empty()) {
        map.SetTimeAtHome("0");
        return;
    }
    // Without trusted time the moment and the bonus wait for the next start.
    if (!trusted || now.Ticks() == 0) return;
    double elapsed = 0;
    platform::DateTime since;
    // Without a readable moment elapsed stays 0, so no earlier time is claimed.
    if (ReadMoment(map.TimeAtHome(), since))
        elapsed = static_cast<double>(now.Ticks() - since.Ticks()) / platform::TimeSpan::TicksPerSecond;
    const std::optional<RestBonusRate> rate = RestBonus::RateFor(BuiltNames());
    // Clearing the moment keeps time spent without a bonus building from counting once one is
    // built.
    if (!rate) {
        map.SetTimeAtHome("0");
        return;
    }
    const float extra = RestBonus::ExtraEnergy(elapsed, rate->Multiplier);
    if (extra > 0) {
        manager->Energy().Add(extra, true, rate->Source);
        platform::Log::Info("[RestBonus] " + rate->Source + " adds " + std::to_string(extra) + " energy", this);
    }
    // Stored even when nothing was added, so the next start counts from here and the same stretch
    // is not paid twice.
    map.SetTimeAtHome(std::to_string(now.ToBinary()));
}

void EnergyRefillTimer::Update() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const GameManagerEnergyController& energy = manager->Energy();
    const auto value = static_cast<float>(GameManagerEnergyController::kSecondsPerPoint -
                                          (energy.CurrentTimeEnergy() - energy.TimeLastChangedEnergy()));
    // lastShown_ begins at the lowest float, so the first frame counts as a change and refreshes.
    if (platform::Mathf::Approximately(value, lastShown_)) return;
    lastShown_ = value;
    Refresh(value);
}

void EnergyRefillTimer::Refresh(float seconds) {
    GameManager* manager = GameManager::Instance();
    // A missing manager counts as full, which hides the timer and empties the label.
    const bool full = !manager || manager->Energy().Energy() >= GameManagerEnergyController::MaxEnergy();
    if (platform::GameObject* shown = timerObject.Get()) shown->SetActive(!full);
    if (platform::Text* label = timerLabel.Get()) label->SetText(full ? std::string() : FormatCountdown(seconds));
}

void RestBonusBadge::Refresh() {
    const std::string text = SceneNames::IsHomeLocation(platform::SceneManager::GetActiveScene())
                                 ? RestBonus::BadgeText(EnergyRefillTimer::BuiltNames())
                                 : std::string();
    platform::Text* shown = label.Get();
    if (!shown) return;
    if (!text.empty()) shown->SetText(text);
    shown->GetGameObject().SetActive(!text.empty());
}

void HomePopupsCloser::CloseAll() {
    for (const auto& popup : popups)
        if (platform::GameObject* object = popup.Get()) object->SetActive(false);
}

}  // namespace game::hud
