#pragma once
// One battle pass toast: its text (the term's translation with the count for
// "{0}"), the "Play" animation, and the call back once it has been shown for
// its display time (0: as long as the animation's clips last, measured on the
// first play). A click opens the battle pass window.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class BattlePassNoticeToast : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(BattlePassNoticeToast)
public:
    static constexpr const char* kPlayTrigger = "Play";

    platform::WeakRef<platform::Text> label;
    platform::WeakRef<platform::Animator> animator;
    float displayTime = 0;

    void Init(std::int32_t count, const std::string& term);
    void Play();
    void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
    bool Playing() const { return playing_; }

    void Update() override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    void Finish();

    std::function<void()> onComplete_;
    float remaining_ = 0;
    bool playing_ = false;
};
HF_TYPE(BattlePassNoticeToast, "Survival.UI.BattlePass.BattlePassNoticeToast", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BattlePassNoticeToast, label, animator, displayTime)

}  // namespace game::hud
