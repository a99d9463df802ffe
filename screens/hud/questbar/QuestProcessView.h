#pragma once
// The body of a quest bar item: the quest's goal title, its progress "{0}/{1}"
// and, for a quest with a lifetime, a clock. It works out the height the item
// needs from the title and the clock, pulses the progress on every step, and
// on completion recolours the progress and fades out.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"

namespace game {
class QuestEntity;
}

namespace game::hud {

struct QuestProcessAnimationSettings {
    platform::Color DefaultColor{1, 1, 1, 1};
    float ScaleTime = 0.2f;
    platform::Vector3 ScaleValue{1.3f, 1.3f, 1.0f};
    platform::Ease ScaleEase = platform::Ease::OutQuad;
    platform::Color CompletionColor{0.24f, 0.24f, 0.24f, 0.87f};
    float CompletionRecolorTime = 0.2f;
    float FadeTime = 0.2f;
};
HF_RECORD(QuestProcessAnimationSettings, DefaultColor, ScaleTime, ScaleValue, ScaleEase, CompletionColor,
          CompletionRecolorTime, FadeTime)

struct QuestProcessHeightSettings {
    float MinHeight = 0;
    float ClockHeight = 0;
    float PaddingTop = 0;
    float PaddingBottom = 0;
};
HF_RECORD(QuestProcessHeightSettings, MinHeight, ClockHeight, PaddingTop, PaddingBottom)

class QuestProcessView : public platform::Behaviour {
    HF_TYPE_BODY(QuestProcessView)
public:
    platform::WeakRef<platform::Localize> title;
    platform::WeakRef<TimerText> timer;
    platform::WeakRef<platform::GameObject> clock;
    platform::WeakRef<platform::Text> progress;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    float completionFadeDelay = 0.1f;
    float completionFadeTime = 0.2f;
    QuestProcessAnimationSettings animation;
    QuestProcessHeightSettings height;

    // "{current}/{target}": a countable quest counts its task up to the
    // required count (all of it once completed); any other counts 0 or 1.
    static std::string ProgressText(QuestEntity& quest);
    static std::string ProgressText(bool countable, std::int32_t requiredCount, std::int32_t taskCount, bool completed);

    void SetQuest(QuestEntity* quest);
    void UpdateProgress(QuestEntity& quest);
    void UpdateTimer(const QuestEntity& quest);
    void RecalculateHeight();
    float RequiredHeight() const { return requiredHeight_; }
    void Show();
    void Hide();

    platform::Tween& PulseTween();
    platform::Tween& CompletionTween();
    platform::Tween& FadeInTween();

private:
    float requiredHeight_ = 0;
};
HF_TYPE(QuestProcessView, "Survival.UI.Quests.QuestProcessView", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(QuestProcessView, title, timer, clock, progress, canvasGroup, completionFadeDelay, completionFadeTime, animation,
          height)

}  // namespace game::hud
