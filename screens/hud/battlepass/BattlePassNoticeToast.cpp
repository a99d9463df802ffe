/*
 * Fills in and times one notice: Init sets the text, Play shows it and starts a countdown that
 * Update runs down by frame time, and Finish reports the end through onComplete_. Play switches
 * the object on, but nothing here switches it off.
 */
#include "screens/hud/battlepass/BattlePassNoticeToast.h"

#include <algorithm>

#include "game/progression/battlepass/BattlePassController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

void BattlePassNoticeToast::Init(std::int32_t count, const std::string& term) {
    std::string text;
    if (!platform::LocalizationManager::TryGetTranslation(term, text)) text = term;
    const std::string number = std::to_string(count);
    // The search resumes after the inserted number; "+{0}" with 25 becomes "+25".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    if (platform::Text* out = label.Get()) out->SetText(text);
}

void BattlePassNoticeToast::Play() {
    GetGameObject().SetActive(true);
    playing_ = true;
    float delay = displayTime;
    if (platform::Animator* anim = animator.Get()) {
        anim->SetTrigger(kPlayTrigger);
        // Without a positive displayTime the longest current clip on layer 0 decides; a positive
        // result is stored, so later plays reuse it.
        if (delay <= 0) {
            for (const platform::AnimatorClipInfo& clip : anim->GetCurrentAnimatorClipInfo(0))
                delay = std::max(delay, clip.clipLength);
            displayTime = delay;
        }
    }
    remaining_ = delay;
    // With no time to wait, the callback runs before Play returns.
    if (remaining_ <= 0) Finish();
}

void BattlePassNoticeToast::Update() {
    if (!playing_) return;
    remaining_ -= platform::Time::deltaTime();
    if (remaining_ <= 0) Finish();
}

void BattlePassNoticeToast::Finish() {
    // Cleared before the callback, so that a callback which calls Play again keeps its new run.
    // The callback is copied first, as it may replace onComplete_ while running.
    playing_ = false;
    if (auto done = onComplete_) done();
}

void BattlePassNoticeToast::OnPointerClick(platform::PointerEventData&) {
    if (BattlePassController* battlePass = CoreController<BattlePassController>()) battlePass->NotifyOpened();
}

}  // namespace game::hud
