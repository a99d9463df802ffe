#include "game/progression/quests/slots/QuestCounterView.h"

#include "game/progression/quests/slots/Quest.h"

namespace game {

void QuestCounterView::SetText(const std::string& text) {
    if (platform::Text* label = counter.Get()) label->SetText(text);
}

void QuestCounterView::SetParentColour(float r, float g, float b, float a) {
    if (platform::Image* image = badge.Get()) image->SetColor({r, g, b, a});
}

void QuestCounterView::Refresh() {
    const Quest* quest = Quest::Instance();
    GameManagerUI::SetBadgeCount(quest ? quest->CountActiveQuests() : 0, this);
}

// The slots are woken before any Start, so their count is ready here. The
// connection ends with this view, so the slots never call a destroyed badge.
void QuestCounterView::Start() {
    if (Quest* quest = Quest::Instance())
        countChanged_ = quest->QuestCountChanged.Connect([this] { Refresh(); });
    Refresh();
}

void QuestCounterView::OnDestroy() { countChanged_.Disconnect(); }

} // namespace game
