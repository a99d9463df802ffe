#pragma once
// The quest window's two buttons under the details. The skip button shows
// while the selected quest can be bought off, with its caption followed by
// the price; the complete button shows for a completed quest that is handed
// in by hand, pressable while it can be handed in now.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class QuestWindowSkipButton : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowSkipButton)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> priceLabel;
    std::string captionTerm;

    void Show(IQuestInfo* quest);

    platform::Event<> OnClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Click() { OnClicked.Invoke(); }
    void WriteLabel(const IQuestInfo& quest);

    platform::Connection priceChanged_;
    bool listening_ = false;
};
HF_TYPE(QuestWindowSkipButton, "Survival.UI.Quests.QuestWindowSkipButton", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowSkipButton, button, priceLabel, captionTerm)

class QuestWindowCompleteButton : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowCompleteButton)
public:
    platform::WeakRef<platform::Button> button;

    void Show(const IQuestInfo* quest);

    platform::Event<> OnClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Click() { OnClicked.Invoke(); }
    bool listening_ = false;
};
HF_TYPE(QuestWindowCompleteButton, "Survival.UI.Quests.QuestWindowCompleteButton", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowCompleteButton, button)

}  // namespace game::hud
