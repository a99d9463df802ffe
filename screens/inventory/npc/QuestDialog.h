#pragma once
// The NPC dialog line of the quest slots: the adventurer's line for a key
// ("Quest_popup/" + key) with the adventurer's portrait, or the trader's
// no-trade line with the trader's portrait. Missing texts show empty.

#include <string>
#include <vector>

#include "game/progression/quests/slots/IQuestSlotViews.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

class QuestDialog : public platform::Behaviour, public IQuestDialog {
    HF_TYPE_BODY(QuestDialog)
public:
    static constexpr const char* kNoTradeKey = "Trader_NoTrade";
    static constexpr const char* kShowState = "QuestDialog";

    std::vector<platform::WeakRef<platform::Text>> titleLabels;
    platform::WeakRef<platform::Text> bodyText;
    platform::WeakRef<platform::Image> portrait;
    platform::Sprite* traderPortrait = nullptr;
    platform::Sprite* adventurerPortrait = nullptr;
    platform::WeakRef<platform::Animator> animator;

    ~QuestDialog() override;

    // Plays the dialog's opening.
    void Show();
    void SetText(const std::string& key);
    void ShowKey(const std::string& key) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Release();
};
HF_TYPE(QuestDialog, "Survival.Quests.QuestDialog", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestDialog, titleLabels, bodyText, portrait, traderPortrait, adventurerPortrait, animator)

}  // namespace game::inventory
