#include "game/monetisation/premium/PremiumAccountController.h"

#include <algorithm>
#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

namespace game {
namespace {

constexpr std::int64_t kTicksPerMinute = 600'000'000;

std::string Text(platform::DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

// The end minutes after the start, held at the last date there is.
std::int64_t EndTicks(std::int64_t startTicks, std::int64_t minutes) {
    const std::int64_t room = (platform::DateTime::MaxTicks - startTicks) / kTicksPerMinute;
    return minutes >= room ? platform::DateTime::MaxTicks : startTicks + minutes * kTicksPerMinute;
}

} // namespace

void PremiumAccountController::Inject() {
    if (!now_)
        now_ = []() -> std::optional<platform::DateTime> {
            if (!services::TimeService::HasTime()) return std::nullopt;
            return services::TimeService::UtcNow();
        };
    if (!gameTime_) gameTime_ = [] { return platform::Time::timeAsDouble(); };
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    auto stats = controllers->GetAll<StatusStatsProvider>();
    auto purchases = controllers->GetAll<PurchaseController>();
    Use(stats.size() == 1 ? stats.front() : nullptr, purchases.size() == 1 ? purchases.front() : nullptr);
    if (const auto* constants = controllers->GetModelManager().Get<ConstantsModel>())
        premiumLot_ = constants->ReadConfigValue<std::int32_t>(kPremiumLotConstant);
}

void PremiumAccountController::Use(StatusStatsProvider* stats, PurchaseController* purchases) {
    stats_ = stats;
    purchases_ = purchases;
}

void PremiumAccountController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = GetEventManager();
    if (subscribed_) {
        subscribed_->Subscribe<AddPremiumEvent>(this, &PremiumAccountController::OnAddPremium);
        subscribed_->Subscribe<GameManagerLoadedEvent>(this, &PremiumAccountController::OnGameManagerLoaded);
    }
    if (PremiumAccountModel* model = GetModel())
        resetRequested_ = model->resetRequested.Connect([this] {
            if (IsPremiumActive()) Expire();
        });
}

void PremiumAccountController::Unsubscribe() {
    if (subscribed_) {
        subscribed_->Unsubscribe<AddPremiumEvent>(this, &PremiumAccountController::OnAddPremium);
        subscribed_->Unsubscribe<GameManagerLoadedEvent>(this, &PremiumAccountController::OnGameManagerLoaded);
    }
    subscribed_ = nullptr;
    resetRequested_.Disconnect();
}

void PremiumAccountController::OnDestroy() { Unsubscribe(); }

void PremiumAccountController::Initialize() {
    lastCheck_ = gameTime_ ? gameTime_() : 0.0;
    PublishState();
    ApplyBonuses();
}

platform::DateTime PremiumAccountController::PremiumEnd() const {
    const PremiumAccountModel* model = GetModel();
    return model ? platform::DateTime(model->GetData().PremiumLifeCycle, platform::DateTimeKind::Utc)
                 : platform::DateTime();
}

void PremiumAccountController::OnAddPremium(const AddPremiumEvent& event) {
    lastAmount_ = event.Amount;
    AddPremium(event.Amount);
}

void PremiumAccountController::AddPremium(std::int64_t minutes) {
    PremiumAccountModel* model = GetModel();
    if (!model) return;
    if (minutes < 1) {
        platform::Log::Error(std::string(kTag) + " A premium grant of " + std::to_string(minutes) +
                                 " minutes is refused",
                             this);
        return;
    }
    const std::optional<platform::DateTime> now = now_ ? now_() : std::nullopt;
    if (!now) {
        model->AddPending(minutes);
        platform::Log::Info(std::string(kTag) + " " + std::to_string(minutes) +
                            " premium minutes kept until the time is known");
        return;
    }
    Start(minutes, *now);
}

void PremiumAccountController::Start(std::int64_t minutes, platform::DateTime now) {
    PremiumAccountModel* model = GetModel();
    if (model->GetData().IsPremiumBought) {
        const std::int64_t previous = model->GetData().PremiumLifeCycle;
        const std::int64_t end = EndTicks(std::max(previous, now.Ticks()), minutes);
        model->SetPremium(end);
        Extended.Invoke();
        platform::Log::Info(std::string(kTag) + " Premium extended by " + std::to_string(minutes) + " minutes: from " +
                            Text(platform::DateTime(previous)) + " to " + Text(platform::DateTime(end)));
        return;
    }
    const std::int64_t end = EndTicks(now.Ticks(), minutes);
    model->SetPremium(end);
    ApplyBonuses();
    Changed.Invoke();
    Extended.Invoke();
    PublishState();
    platform::Log::Info(std::string(kTag) + " Premium started: " + std::to_string(minutes) + " minutes from " +
                        Text(now) + " to " + Text(platform::DateTime(end)));
}

void PremiumAccountController::Update() {
    PremiumAccountModel* model = GetModel();
    if (!model) return;
    if (model->GetData().PendingMinutes > 0)
        if (const std::optional<platform::DateTime> now = now_ ? now_() : std::nullopt)
            Start(model->TakePending(), *now);
    if (!model->GetData().IsPremiumBought || !gameTime_) return;
    const double time = gameTime_();
    if (time - lastCheck_ < 1.0) return;
    lastCheck_ = time;
    const std::optional<platform::DateTime> now = now_ ? now_() : std::nullopt;
    if (now && model->GetData().PremiumLifeCycle <= now->Ticks()) Expire();
}

void PremiumAccountController::Expire() {
    PremiumAccountModel* model = GetModel();
    model->Reset();
    if (auto* purchases = dynamic_cast<PurchaseController*>(purchases_.Get())) purchases->ResetLotLimit(premiumLot_);
    ApplyBonuses();
    Changed.Invoke();
    PublishState();
    platform::Log::Info(std::string(kTag) + " Premium ended");
}

void PremiumAccountController::ApplyBonuses() {
    PremiumAccountModel* model = GetModel();
    auto* stats = dynamic_cast<StatusStatsProvider*>(stats_.Get());
    if (!model || !stats) return;
    const bool on = model->GetData().IsPremiumBought;
    for (const PremiumConfig& row : model->Configs()) stats->GetStat(row.StatName).Value = on ? row.Value : 0.0f;
    if (GameManager* manager = GameManager::Instance()) {
        manager->Experience().SetExperienceModifier(stats->GetStat("Experience").Value);
        manager->Energy().SetEnergyModifier(stats->GetStat("Energy").Value);
    }
}

void PremiumAccountController::OnGameManagerLoaded(const GameManagerLoadedEvent&) { ApplyBonuses(); }

void PremiumAccountController::PublishState() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(BoolConditionData(IsPremiumActive() ? "True" : "False"));
}

// Before the trusted time's first reading the end stands for now: nothing is
// shown as left.
std::int64_t PremiumAccountController::GetCurrentTime() const {
    const std::optional<platform::DateTime> now = Now();
    return now ? now->Ticks() : PremiumLifeCycle();
}

} // namespace game
