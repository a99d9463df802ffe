#pragma once
// The quest popup of the older quest slots: the destination's title, the
// task text and the conclusion, with an agree button that hands the player's
// yes to the quest slots and closes the popup.

#include "game/progression/quests/QuestSlot.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"


namespace game::inventory {

class QuestSlotPopup : public platform::Behaviour, public IQuestSlotPopup {
    HF_TYPE_BODY(QuestSlotPopup)
public:
    static constexpr const char* kConclusionKey = "Quest_popup/TaskConclusion";

    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> messageText;
    platform::WeakRef<platform::Text> conclusionText;
    platform::WeakRef<platform::Button> agreeButton;
    platform::WeakRef<platform::Button> closeButton;

    ~QuestSlotPopup() override;

    void Ask(const QuestSlot& slot) override;
    void Refresh(const QuestSlot& slot) override;
    void Agree();
    void Close();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(const QuestSlot& slot);
    void Release();
};
HF_TYPE(QuestSlotPopup, "Survival.Quests.QuestSlotPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestSlotPopup, titleText, messageText, conclusionText, agreeButton, closeButton)

}  // namespace game::inventory
