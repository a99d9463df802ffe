#pragma once
// The hero's inner voice on the HUD: one label with an icon that says the
// hero is hungry or thirsty, and a quest label for hints.
//
// Hunger or water below 20 speaks at once (a value of 0 even during the
// cooldown), then stays quiet for repeatDelay seconds. Hungry and thirsty
// notices from the bus queue up; a quest hint clears the queue and goes
// first. One queued entry is released at a time: a hint holds the label for
// 10 s, anything else 5 s. The HUD listens while enabled.

#include <deque>
#include <string>

#include "game/core/events/GameEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/toasts/ShowTrigger.h"

namespace framework {
class EventManager;
}

namespace platform {
class Sprite;
}

namespace game::hud {

class InnerMonologueHud : public platform::Behaviour {
    HF_TYPE_BODY(InnerMonologueHud)
public:
    static constexpr float kLowValue = 20.0f;
    static constexpr float kQuestHold = 10.0f;
    static constexpr float kOtherHold = 5.0f;
    static constexpr double kQuestHintInterval = 60.0;
    static constexpr const char* kHungryTerm = "UI_In_Game/Hungry_Label";
    static constexpr const char* kThirstyTerm = "UI_In_Game/Thirsty_Label";
    static constexpr const char* kShowTrigger = "show";

    struct StateText {
        InnerVoiceState State = InnerVoiceState::None;
        std::string Text;
    };

    // Scene settings.
    platform::WeakRef<ShowTrigger> questLabel;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> monologueLabel;
    platform::Sprite* hungrySprite = nullptr;
    platform::Sprite* thirstySprite = nullptr;
    float repeatDelay = 30.0f;

    const std::deque<StateText>& Queue() const { return queue_; }
    float Cooldown() const { return cooldown_; }

    // A hint queued only when more than a minute passed since the last one.
    void ShowQuestHint(const std::string& message);
    void ShowTestHint();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen(bool add);
    void OnState(const StatusMessageEvent& e);
    void OnQuest(const MessageEvent& e);
    void OnHunger(float value);
    void OnWater(float value);
    void QueueQuest(const std::string& message);
    void Speak(InnerVoiceState state, float value);
    void ShowIcon(platform::Sprite* sprite);

    std::deque<StateText> queue_;
    float queueTimer_ = 0;
    float cooldown_ = 0;
    platform::DateTime lastQuestTime_;
    bool started_ = false;
    bool listening_ = false;
    platform::WeakRef<framework::EventManager> bus_;
    platform::WeakRef<platform::Object> manager_;
};
HF_TYPE(InnerMonologueHud, "Survival.UI.Hud.InnerMonologueHud", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InnerMonologueHud, questLabel, icon, monologueLabel, hungrySprite, thirstySprite, repeatDelay)

} // namespace game::hud
