#pragma once
// The small parts of the quest window's details: the text of an empty tab,
// the hint block (hidden for a blank hint) and the mentor header with the
// mentor's portrait, name and phrase.
//
// The radio voice (Main) and Ginger have no phrase: their header shows their
// dialogue name, their portrait when the catalogue has one, and no phrase.

#include <string>

#include "game/progression/quests/QuestData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/widgets/TextWidthFitter.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class RewardIconCatalog;

class QuestWindowEmptyLabelController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowEmptyLabelController)
public:
    platform::WeakRef<platform::Text> label;

    // The term of a kind's empty tab; null for kinds without a tab.
    static const char* TermOf(QuestType kind);
    void Show(QuestType kind);
};
HF_TYPE(QuestWindowEmptyLabelController, "Survival.UI.Quests.QuestWindowEmptyLabelController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestWindowEmptyLabelController, label)

class QuestWindowHintBlockController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowHintBlockController)
public:
    platform::WeakRef<platform::Text> label;
    platform::WeakRef<TextWidthFitter> fitter;
    std::string format = "{0}\n";

    void Show(const std::string& hint);
};
HF_TYPE(QuestWindowHintBlockController, "Survival.UI.Quests.QuestWindowHintBlockController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestWindowHintBlockController, label, fitter, format)

class QuestWindowMentorController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowMentorController)
public:
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> phraseText;

    // The mentor's name and phrase terms; empty for mentors without them.
    static const char* NameTerm(MentorType mentor);
    static const char* PhraseTerm(MentorType mentor);

    void Inject(const RewardIconCatalog* catalog) { catalog_ = catalog; }
    void Show(const IQuestInfo* quest);

private:
    const RewardIconCatalog* catalog_ = nullptr;
};
HF_TYPE(QuestWindowMentorController, "Survival.UI.Quests.QuestWindowMentorController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowMentorController, icon, nameText, phraseText)

}  // namespace game::hud
