#include "game/locations/scripts/LocationRaiderManager.h"

#include <cmath>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/player/DyingMark.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
LocationRaiderManager::BaseRedraw& Redraw() {
    static LocationRaiderManager::BaseRedraw redraw;
    return redraw;
}
LocationRaiderManager::RaidWindow& Window() {
    static LocationRaiderManager::RaidWindow window;
    return window;
}
} // namespace

void LocationRaiderManager::SetBaseRedraw(BaseRedraw redraw) { Redraw() = std::move(redraw); }

void LocationRaiderManager::SetRaidWindow(RaidWindow show) { Window() = std::move(show); }

void LocationRaiderManager::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager || manager->Raiders().RaideriesIsComming().empty()) {
        platform::Destroy(*this);
        return;
    }
    // Without a reading of the time service the wait cannot be measured: the
    // camp waits for one rather than reading the year 1.
    if (!GameManagerTimeController::HasTrustedTime()) {
        waitingForTime_ = true;
        return;
    }
    StartCountdown();
}

void LocationRaiderManager::StartCountdown() {
    waitingForTime_ = false;
    const platform::DateTime announced =
        GameManagerTimeController::LoadDate(GameManagerRaiderController::kComingKey, platform::DateTime());
    const double passed = (GameManagerTimeController::CurrentDateTime() - announced).TotalSeconds();
    secondsLeft_ = kArrivalSeconds - static_cast<float>(passed);
    counting_ = true;
    platform::Log::Info("Raider camp: raiders in " + std::to_string(static_cast<long long>(secondsLeft_)) + " s", this);
}

void LocationRaiderManager::Update() {
    if (waitingForTime_ && GameManagerTimeController::HasTrustedTime()) StartCountdown();
    if (counting_) {
        // Whole seconds come off; the rest waits for the next frames.
        fraction_ += platform::Time::deltaTime();
        const float whole = std::floor(fraction_);
        fraction_ -= whole;
        secondsLeft_ -= whole;
        if (secondsLeft_ < 0) Arrive();
    }
    if (!raidEnded_ && LocationSceneController::Instance() && DyingMark::IsDying()) {
        EndRaidOnDeath();
        return;
    }
    if (raidEnded_ && !DyingMark::IsDying()) ShowRaidWindow();
}

void LocationRaiderManager::ShowRaidWindow() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->Raiders().StolenItems().empty()) return;
    if (Window()) Window()();
    platform::Log::Info("Raider camp: the raiders took items; the camp closes", this);
    platform::Destroy(*this);
}

void LocationRaiderManager::Arrive() {
    counting_ = false;
    platform::Prefab* original = raiderTemplate.Get();
    if (!original) {
        platform::Log::Error(GetGameObject().Name() + ": no raider template; no raiders", this);
        return;
    }
    for (std::size_t i = 0; i < spawnPoints.size() && i < kRaidersPlaced; ++i)
        if (const platform::Transform* point = spawnPoints[i].Get())
            if (platform::GameObject* raider =
                    platform::Instantiate(*original, point->Position(), point->Rotation(), &GetTransform()))
                raiders_.emplace_back(raider);
    platform::Log::Info("Raider camp: " + std::to_string(raiders_.size()) + " raiders arrived", this);
}

void LocationRaiderManager::EndRaidOnDeath() {
    raidEnded_ = true;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->Raiders().SetRaidersComing("");
    manager->Raiders().SetRaiderStatus(kStatusAfterRaid);
    for (const auto& raider : raiders_)
        if (platform::GameObject* object = raider.Get()) platform::Destroy(*object);
    raiders_.clear();
    manager->Raiders().MarkRaiderAttackPassed();
    if (Redraw()) Redraw()();
    platform::Log::Info("Raider camp: the raid ends with the player down", this);
}

} // namespace game
