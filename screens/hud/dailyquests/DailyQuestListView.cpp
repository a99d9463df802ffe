/*
 * Rebuilds the quest rows: it empties the content holder, clones the template for each non-null
 * entity, hands the clone its icon and take callback, and marks the first row's button for the
 * tutorial. Icon text is tried as a whole number through the item controller, otherwise as a name
 * in the icon catalogue.
 */
#include "screens/hud/dailyquests/DailyQuestListView.h"

#include <charconv>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "screens/hud/dailyquests/TutorialMarking.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

const RewardIconCatalog* DailyQuestListView::Catalog() const {
    // Without a set catalogue, Resources is asked on each call; the result is not stored here.
    return iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
}

const platform::Sprite* DailyQuestListView::IconOf(const std::string& text) const {
    if (text.empty()) return nullptr;
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "12" is item 12, while "12a" stops at the letter and goes
    // on to the catalogue, as does a number too large for 32 bits.
    if (auto [last, error] = std::from_chars(text.data(), end, number); error == std::errc() && last == end) {
        ItemController* items = ItemController::Controller();
        const IItemBase* item = items ? items->TryGetItemConfig(static_cast<std::uint32_t>(number)) : nullptr;
        if (!item) platform::Log::Warning("[DailyQuestListView] no item " + text + " for a quest icon", this);
        return item ? item->ItemIcon() : nullptr;
    }
    const platform::Sprite* sprite = nullptr;
    const RewardIconCatalog* catalog = Catalog();
    if (!catalog || !catalog->TryGetIcon(text, sprite) || !sprite) {
        platform::Log::Warning("[DailyQuestListView] quest icon \"" + text +
                                   "\" is neither an item number nor a catalogue icon",
                               this);
        return nullptr;
    }
    return sprite;
}

void DailyQuestListView::ShowQuests(const std::vector<DailyQuestEntity*>& entities) {
    if (platform::RectTransform* parent = content.Get()) {
        platform::Transform& holder = parent->GetGameObject().GetTransform();
        // Everything under content is destroyed, not just earlier rows, so the template must be
        // kept elsewhere. Counting down keeps the remaining indexes valid if a child leaves at
        // once.
        for (int i = holder.ChildCount() - 1; i >= 0; --i)
            if (platform::Transform* child = holder.GetChild(i)) platform::Destroy(child->GetGameObject());
    }
    rows_.clear();
    const DailyQuestItemView* original = rowTemplate.Get();
    platform::RectTransform* parent = content.Get();
    // The old rows are already gone here, so an empty list leaves an empty window.
    if (entities.empty() || !original || !parent) return;
    for (DailyQuestEntity* entity : entities) {
        if (!entity) continue;
        const TaskBase* task = entity->Task();
        const platform::Sprite* sprite = task ? IconOf(task->Data().icon) : nullptr;
        DailyQuestItemView& row = platform::Instantiate(*original, &parent->GetGameObject().GetTransform());
        row.GetGameObject().SetActive(true);
        // The callback holds the quest weakly, so a press after the quest has gone collects
        // nothing.
        platform::WeakRef<DailyQuestEntity> weak(entity);
        row.Init(entity->Config().Id, entity->Config().PointsReward, sprite, entity, [weak](bool take) {
            if (DailyQuestEntity* quest = weak.Get(); quest && take) quest->Collect();
        });
        rows_.emplace_back(&row);
    }
    // Null entities got no row, so this is the first quest that exists.
    if (DailyQuestItemView* first = rows_.empty() ? nullptr : rows_.front().Get())
        if (platform::Button* button = first->takeButton.Get())
            MarkForTutorial(button->GetGameObject(), general::ReferenceConstants::FirstTaskButton);
}

}  // namespace game::hud
