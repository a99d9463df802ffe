/*
 * Five small widgets that share the season binding of BattlePassEntityView and reach it through
 * Entity() and Controller(). Redraws come in through UpdateHandler, and a collect's rewards
 * through CollectResult, which one widget forwards and two others test to decide on a pulse or an
 * offer. Scene references are weak and looked up at each use, so an unset or destroyed object is
 * skipped.
 */
#include "screens/hud/battlepass/BattlePassWidgets.h"

#include <algorithm>

#include "platform/runtime/TimeSpan.h"
#include "platform/tween/Tweens.h"

namespace game::hud {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void BattlePassTimeLeftLabel::UpdateHandler() {
    const BattlePassController* controller = Controller();
    TimerText* label = timer.Get();
    // The span added is one minute: 2 h 10 min 30 s left goes to the label as 2 h 11 min 30 s.
    if (controller && label) label->Set(controller->GetTimeLeft() + platform::TimeSpan(0, 1, 0));
}

void CollectResultRelay::Awake() {
    receivers_.clear();
    for (const auto& target : targets) {
        platform::GameObject* go = target.Get();
        if (!go) continue;
        // The break keeps the first receiver found on each object; a second one on the same object
        // gets nothing.
        for (platform::Component* component : go->GetComponents<platform::Component>())
            if (dynamic_cast<ICollectResultReceiver*>(component)) {
                receivers_.emplace_back(component);
                break;
            }
    }
}

void CollectResultRelay::CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) {
    for (const auto& receiver : receivers_)
        if (auto* live = dynamic_cast<ICollectResultReceiver*>(receiver.Get())) live->CollectResult(rewards);
}

void PremiumPulseWidget::CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) {
    const BattlePassEntity* entity = Entity();
    if (!entity) return;
    // One reward is enough, provided it belongs to the bound season and its level exists there but
    // is not reached.
    const bool pulse = std::any_of(rewards.begin(), rewards.end(), [&](const BattlePassRewardEntity* reward) {
        if (!reward || reward->Config().BattlePassName != entity->Name()) return false;
        const BattlePassLevelEntity* level = entity->FindLevel(reward->Config().Level);
        return level && !level->IsReached();
    });
    if (!pulse) return;
    for (const auto& rect : rects) {
        platform::RectTransform* live = rect.Get();
        if (!live) continue;
        platform::Transform& transform = live->GetGameObject().GetTransform();
        // Stop a punch still running and restore unit scale first, or collects in quick succession
        // would start from a half-swung size and leave it behind.
        platform::Tweens::Kill(&transform);
        transform.SetLocalScale(platform::Vector3(1, 1, 1));
        platform::Tweens::PunchScale(transform, punch, 1, 0, 0);
    }
}

void PremiumUpsellWidget::Awake() {
    if (platform::Button* button = offerButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { ShowOffer(); }));
}

void PremiumUpsellWidget::ShowOffer() { Show(premiumOffer, true); }

void PremiumUpsellWidget::CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) {
    const BattlePassEntity* entity = Entity();
    // With no season bound the player counts as not having premium, so the offer can still open.
    if (entity && entity->IsPremium()) return;
    if (std::any_of(rewards.begin(), rewards.end(),
                    [](const BattlePassRewardEntity* reward) { return reward && reward->Config().IsPremiumItem; }))
        ShowOffer();
}

void PremiumStateToggle::UpdateHandler() {
    const BattlePassEntity* entity = Entity();
    if (entity && entity->IsPremium()) {
        Show(notBought, false);
        Show(notBought2, false);
        Show(bought, true);
        return;
    }
    // Reached without a season too: no binding shows the not-bought look.
    Show(notBought, true);
    Show(bought, false);
}

}  // namespace game::hud
