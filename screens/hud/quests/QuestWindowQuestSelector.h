#pragma once
// The quest window's list. Rows are made from the template on demand and
// never destroyed: a shorter list hides (and empties) the rows it does not
// use. One row is selected at a time; clicking a row selects it and
// announces its quest.

#include <cstdint>
#include <map>
#include <vector>

#include "game/progression/quests/info/IQuestsProvider.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/quests/QuestItemView.h"

namespace game::hud {

class QuestWindowQuestSelector : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowQuestSelector)
public:
    platform::WeakRef<QuestItemView> rowTemplate;
    platform::WeakRef<platform::RectTransform> rowParent;

    void Inject(const RewardIconCatalog* catalog) { catalog_ = catalog; }
    // Lists the quests with the active one selected; without either the list stays empty.
    void Show(const IQuestsProvider::QuestList* quests, IQuestInfo* active);
    // Selects the listed quest of the id as a click would; an unlisted id selects nothing.
    void SelectQuest(std::int64_t id);

    const std::vector<platform::WeakRef<QuestItemView>>& Rows() const { return rows_; }
    int VisibleRowCount() const;
    IQuestInfo* Current() const { return current_; }

    platform::Event<IQuestInfo*> OnQuestSelected;

private:
    void OnRowClicked(IQuestInfo* quest);
    QuestItemView* RowOf(const IQuestInfo* quest) const;

    const RewardIconCatalog* catalog_ = nullptr;
    std::vector<platform::WeakRef<QuestItemView>> rows_;
    std::map<std::int64_t, platform::WeakRef<QuestItemView>> byId_;
    IQuestInfo* current_ = nullptr;
};
HF_TYPE(QuestWindowQuestSelector, "Survival.UI.Quests.QuestWindowQuestSelector", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowQuestSelector, rowTemplate, rowParent)

}  // namespace game::hud
