/*
 * Two routes lead to the label. Hunger and thirst callbacks from the game manager speak at once
 * through Speak, while bus messages enter queue_ and wait for Update to release them. Two timers
 * run in Update: queueTimer_ spaces the queued entries and cooldown_ keeps repeated low readings
 * quiet. Listen makes and undoes the subscriptions for both routes, and listening_ keeps the two
 * in balance.
 */
#include "screens/hud/toasts/InnerMonologueHud.h"

#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/PlayerBus.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

namespace game::hud {

void InnerMonologueHud::Start() {
    // Backdating by 600 s lets the first ShowQuestHint through, since its limit is 60 s.
    lastQuestTime_ = services::TimeService::UtcNow().AddSeconds(-600);
    queue_.clear();
    ShowIcon(nullptr);
    started_ = true;
    Listen(true);
}

void InnerMonologueHud::OnEnable() {
    // An enable that comes before Start is ignored here; Start resets the state first and then
    // subscribes.
    if (started_) Listen(true);
}

void InnerMonologueHud::OnDisable() { Listen(false); }

void InnerMonologueHud::Listen(bool add) {
    // Repeated calls with the same value do nothing, so a handler is not added twice when Start
    // and OnEnable both ask for it.
    if (add == listening_) return;
    if (add) {
        if (framework::EventManager* bus = PlayerBus()) {
            bus->Subscribe<StatusMessageEvent>(this, &InnerMonologueHud::OnState);
            bus->Subscribe<MessageEvent>(this, &InnerMonologueHud::OnQuest);
            bus_ = bus;
        }
        if (GameManager* manager = GameManager::Instance()) {
            manager->Stats().OnHungerChanged.Add({this, &InnerMonologueHud::OnHunger});
            manager->Stats().OnThirstChanged.Add({this, &InnerMonologueHud::OnWater});
            manager_ = manager;
        }
        listening_ = true;
        return;
    }
    // Removal goes through the references saved when subscribing, so it reaches the same objects,
    // and one that has since been destroyed is skipped.
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<StatusMessageEvent>(this, &InnerMonologueHud::OnState);
        bus->Unsubscribe<MessageEvent>(this, &InnerMonologueHud::OnQuest);
    }
    if (auto* manager = static_cast<GameManager*>(manager_.Get())) {
        manager->Stats().OnHungerChanged.Remove({this, &InnerMonologueHud::OnHunger});
        manager->Stats().OnThirstChanged.Remove({this, &InnerMonologueHud::OnWater});
    }
    bus_.Reset();
    manager_.Reset();
    listening_ = false;
}

void InnerMonologueHud::OnState(const StatusMessageEvent& e) {
    if (e.State == InnerVoiceState::Hungry || e.State == InnerVoiceState::Thirsty)
        queue_.push_back({e.State, e.Message});
}

void InnerMonologueHud::OnQuest(const MessageEvent& e) { QueueQuest(e.Message); }

void InnerMonologueHud::QueueQuest(const std::string& message) {
    if (message.empty()) return;
    // A quest message discards whatever is waiting and zeroes the timer, so it need not sit out
    // the hold of the entry before it.
    queue_.clear();
    ShowIcon(nullptr);
    if (platform::Text* label = monologueLabel.Get()) label->SetText("");
    queueTimer_ = 0;
    queue_.push_back({InnerVoiceState::Quest, message});
}

void InnerMonologueHud::ShowQuestHint(const std::string& message) {
    const platform::DateTime now = services::TimeService::UtcNow();
    // Exactly 60 s still counts as too soon. A refused hint leaves lastQuestTime_ alone and so
    // does not prolong the wait. Quest messages from the bus skip this limit.
    if ((now - lastQuestTime_).TotalSeconds() <= kQuestHintInterval) return;
    lastQuestTime_ = now;
    QueueQuest(message);
}

void InnerMonologueHud::ShowTestHint() { QueueQuest("Test"); }

void InnerMonologueHud::OnHunger(float value) { Speak(InnerVoiceState::Hungry, value); }
void InnerMonologueHud::OnWater(float value) { Speak(InnerVoiceState::Thirsty, value); }

void InnerMonologueHud::Speak(InnerVoiceState state, float value) {
    // With 12 s of cooldown left, a value of 15 stays silent but 0 speaks; 20 or more is silent in
    // either case.
    if (value >= kLowValue || (value > 0 && cooldown_ > 0)) return;
    const bool hungry = state == InnerVoiceState::Hungry;
    ShowIcon(hungry ? hungrySprite : thirstySprite);
    platform::Text* label = monologueLabel.Get();
    if (label) label->SetText(platform::LocalizationManager::GetTranslation(hungry ? kHungryTerm : kThirstyTerm));
    // The animator is searched for from the label upward, so a missing label also ends in the
    // error branch.
    platform::Animator* animator = label ? label->GetComponentInParent<platform::Animator>(true) : nullptr;
    if (animator) {
        animator->SetEnabled(true);
        animator->SetTrigger(kShowTrigger);
    } else {
        platform::Log::Error(std::string("OperateInnerMonologueMessages ") + (hungry ? "Hungry" : "Thirsty") +
                                 " animator = null",
                             this);
    }
    cooldown_ = repeatDelay;
}

void InnerMonologueHud::ShowIcon(platform::Sprite* sprite) {
    platform::Image* image = icon.Get();
    if (!image) return;
    image->overrideSprite = sprite;
    // Without a sprite the icon would be a blank white square: it hides.
    image->SetEnabled(image->ActiveSprite() != nullptr);
}

void InnerMonologueHud::Update() {
    const float dt = platform::Time::deltaTime();
    if (cooldown_ >= 0) cooldown_ -= dt;
    // The timer keeps running after the queue empties, so an entry arriving during a hold still
    // waits for the rest of it.
    if (queue_.empty() && queueTimer_ <= 0) return;
    queueTimer_ -= dt;
    platform::Text* label = monologueLabel.Get();
    if (queueTimer_ >= 0 || queue_.empty() || !label || !label->GetGameObject().ActiveInHierarchy()) return;
    // This must be a copy: pop_front destroys the element a reference would point to.
    const StateText entry = queue_.front();
    queue_.pop_front();
    switch (entry.State) {
    case InnerVoiceState::Hungry:
    case InnerVoiceState::Thirsty:
        // Passing 0 gets past both the threshold and the cooldown in Speak.
        Speak(entry.State, 0);
        break;
    case InnerVoiceState::Quest:
        ShowIcon(nullptr);
        label->SetText("");
        if (ShowTrigger* quest = questLabel.Get()) quest->ShowMessage(entry.Text);
        queueTimer_ = kQuestHold;
        break;
    default:
        queueTimer_ = kOtherHold;
        break;
    }
}

} // namespace game::hud
