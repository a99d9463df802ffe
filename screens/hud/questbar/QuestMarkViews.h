#pragma once
// The two marks of a quest bar item: the check mark played when its quest
// completes (a border and a mark drawn in after each other, then faded away),
// and the flash shown when a new quest is bound.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"

namespace game::hud {

struct QuestCompleteAnimationSettings {
    float AppearDelay = 0.3f;
    float AppearTime = 0.2f;
    platform::Ease AppearEase = platform::Ease::Linear;
    float DisappearDelay = 0.2f;
    float DisappearTime = 0.2f;
    float CheckBorderDelay = 0.4f;
    float CheckBorderTime = 0.2f;
    float CheckMarkDelay = 0.4f;
    float CheckMarkTime = 0.2f;
};
HF_RECORD(QuestCompleteAnimationSettings, AppearDelay, AppearTime, AppearEase, DisappearDelay, DisappearTime,
          CheckBorderDelay, CheckBorderTime, CheckMarkDelay, CheckMarkTime)

class QuestCompleteView : public platform::Behaviour {
    HF_TYPE_BODY(QuestCompleteView)
public:
    platform::WeakRef<platform::Image> checkBorder;
    platform::WeakRef<platform::Image> checkMark;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    QuestCompleteAnimationSettings animation;

    void Hide();
    platform::Tween& AppearTween();
    platform::Tween& DisappearTween();
};
HF_TYPE(QuestCompleteView, "Survival.UI.Quests.QuestCompleteView", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(QuestCompleteView, checkBorder, checkMark, canvasGroup, animation)

struct NewQuestAnimationSettings {
    float FadeTime = 0.2f;
    float AppearTime = 0.2f;
};
HF_RECORD(NewQuestAnimationSettings, FadeTime, AppearTime)

class NewQuestView : public platform::Behaviour {
    HF_TYPE_BODY(NewQuestView)
public:
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    NewQuestAnimationSettings animation;

    void Hide();
    platform::Tween& FlashTween();
    platform::Tween& FadeOutTween();
};
HF_TYPE(NewQuestView, "Survival.UI.Quests.NewQuestView", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(NewQuestView, canvasGroup, animation)

}  // namespace game::hud
