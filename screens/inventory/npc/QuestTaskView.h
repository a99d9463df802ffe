#pragma once
// The popup that presents one NPC quest slot: the place in capitals, the task
// text with the place and the item filled in, the conclusion and the item's
// icon, with an agree button. Agreeing runs a pending action once when one was
// given; otherwise it accepts the adventurer's slot shown and looks for its
// item in the player's bag.

#include <functional>

#include "game/progression/quests/slots/IQuestSlotViews.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

class QuestTaskView : public platform::Behaviour, public IQuestSlotPopup {
    HF_TYPE_BODY(QuestTaskView)
public:
    static constexpr const char* kConclusionKey = "Quest_popup/TaskConclusion";

    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> messageText;
    platform::WeakRef<platform::Text> conclusionText;
    platform::WeakRef<platform::Image> itemIcon;
    platform::WeakRef<platform::Button> agreeButton;
    platform::WeakRef<platform::Button> closeButton;

    ~QuestTaskView() override;

    void ShowIndex(int index) override;
    void ShowSlot(const QuestTask& slot, std::function<void()> agree) override;
    void Agree();
    void Close();
    bool IsShown() const;
    int Index() const { return index_; }
    bool HasPendingAction() const { return static_cast<bool>(agree_); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill(const QuestTask& slot);
    void Open();
    void Release();

    int index_ = -1;
    std::function<void()> agree_;
};
HF_TYPE(QuestTaskView, "Survival.Quests.QuestTaskView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestTaskView, titleText, messageText, conclusionText, itemIcon, agreeButton, closeButton)

}  // namespace game::inventory
