/*
 * Shows a list of quests on reused rows, keeping the row of each quest id and the current quest.
 * Show rebuilds this state without raising OnQuestSelected; a click, or SelectQuest through the
 * same handler, moves the selection and raises it. Inject has to come before Show, because a row
 * is given the catalog only when it is made.
 */
#include "screens/hud/quests/QuestWindowQuestSelector.h"

#include <deque>

#include "game/progression/quests/IQuestInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game::hud {

QuestItemView* QuestWindowQuestSelector::RowOf(const IQuestInfo* quest) const {
    if (!quest) return nullptr;
    const auto found = byId_.find(quest->Id());
    return found == byId_.end() ? nullptr : found->second.Get();
}

int QuestWindowQuestSelector::VisibleRowCount() const {
    int count = 0;
    for (const auto& row : rows_)
        if (const QuestItemView* view = row.Get(); view && view->GetGameObject().ActiveSelf()) ++count;
    return count;
}

void QuestWindowQuestSelector::Show(const IQuestsProvider::QuestList* quests, IQuestInfo* active) {
    byId_.clear();
    current_ = nullptr;
    // Hidden rows also forget their quest: its info may be dropped with the old list.
    for (const auto& row : rows_)
        if (QuestItemView* view = row.Get()) {
            view->ResetView();
            view->GetGameObject().SetActive(false);
        }
    if (!quests || !active) return;
    // Rows left from earlier calls are used first, in their order; with 3 live rows and 5 quests,
    // the last two quests each make a new row.
    std::deque<QuestItemView*> queue;
    for (const auto& row : rows_)
        if (QuestItemView* view = row.Get()) queue.push_back(view);
    for (IQuestInfo* quest : *quests) {
        if (!quest) continue;
        if (queue.empty()) {
            const QuestItemView* original = rowTemplate.Get();
            if (!original) break;
            platform::RectTransform* parent = rowParent.Get();
            QuestItemView& made = platform::Instantiate(
                *original, parent ? &parent->GetGameObject().GetTransform() : &GetGameObject().GetTransform());
            made.Inject(catalog_);
            made.Clicked.Add(platform::Delegate<void(IQuestInfo*)>(this, &QuestWindowQuestSelector::OnRowClicked));
            rows_.emplace_back(&made);
            queue.push_back(&made);
        }
        QuestItemView* row = queue.front();
        queue.pop_front();
        row->Show(quest);
        row->GetGameObject().SetActive(true);
        byId_[quest->Id()] = row;
    }
    // An active quest that is not in the list selects no row but still becomes the current one.
    if (QuestItemView* row = RowOf(active)) row->Select();
    current_ = active;
}

void QuestWindowQuestSelector::OnRowClicked(IQuestInfo* quest) {
    if (!quest) return;
    // The old row is found through current_, so it is unselected before current_ changes. The
    // event comes last, so a listener that reads Current() gets the new quest.
    if (QuestItemView* row = RowOf(current_)) row->Unselect();
    current_ = quest;
    if (QuestItemView* row = RowOf(quest)) row->Select();
    OnQuestSelected.Invoke(quest);
}

void QuestWindowQuestSelector::SelectQuest(std::int64_t id) {
    const auto found = byId_.find(id);
    if (found == byId_.end()) return;
    if (QuestItemView* row = found->second.Get()) OnRowClicked(row->Quest());
}

}  // namespace game::hud
