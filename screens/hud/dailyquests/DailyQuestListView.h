#pragma once
// The daily quest window's list: one row per quest of the day, rebuilt on
// every ShowQuests. A quest's icon is the item of its task's icon number, or
// the icon catalogue's picture of that name; other text shows no icon. The
// first row's take button is the tutorial's FirstTaskButton.

#include <vector>

#include "framework/views/UIPanel.h"
#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/dailyquests/DailyQuestItemView.h"

namespace game::hud {

class DailyQuestListView : public framework::UIPanel {
    HF_TYPE_BODY(DailyQuestListView)
public:
    platform::WeakRef<DailyQuestItemView> rowTemplate;
    platform::WeakRef<platform::RectTransform> content;
    // The shipped catalogue when not set.
    const RewardIconCatalog* iconCatalog = nullptr;

    void ShowQuests(const std::vector<DailyQuestEntity*>& entities);
    const std::vector<platform::WeakRef<DailyQuestItemView>>& Rows() const { return rows_; }

    // The icon of a task's icon text; null for empty or unknown text.
    const platform::Sprite* IconOf(const std::string& text) const;

private:
    const RewardIconCatalog* Catalog() const;
    std::vector<platform::WeakRef<DailyQuestItemView>> rows_;
};
HF_TYPE(DailyQuestListView, "Survival.UI.DailyQuests.DailyQuestListView", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(DailyQuestListView, framework::UIPanel, rowTemplate, content, iconCatalog)

}  // namespace game::hud
