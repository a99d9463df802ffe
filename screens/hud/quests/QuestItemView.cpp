/*
 * Shows one quest in a list entry, passing it on to the goal info view and drawing a frame for the
 * selection state. Both depend on the catalogue from Inject, so that has to come before Show for
 * the pictures to appear.
 */
#include "screens/hud/quests/QuestItemView.h"

#include "platform/assets/Sprite.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

void QuestItemView::Awake() {
    if (platform::Button* own = button.Get()) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &QuestItemView::OnClick));
        listening_ = true;
    }
}

void QuestItemView::OnDestroy() {
    if (platform::Button* own = button.Get(); own && listening_)
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &QuestItemView::OnClick));
}

void QuestItemView::Inject(const RewardIconCatalog* catalog) {
    catalog_ = catalog;
    if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Inject(catalog);
}

void QuestItemView::Show(IQuestInfo* quest) {
    quest_ = quest;
    if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Show(quest);
    // An entry reused for another quest must not keep the earlier one's selection.
    Unselect();
}

void QuestItemView::ResetView() {
    quest_ = nullptr;
    if (QuestWindowGoalInfoController* goal = goalInfo.Get()) goal->Clear();
    Unselect();
}

void QuestItemView::SetFrame(bool selected) {
    // Stored before the image check, so the state is right even with no frame to draw.
    selected_ = selected;
    platform::Image* image = frame.Get();
    if (!image) return;
    const platform::Sprite* sprite = nullptr;
    const bool found = catalog_ &&
                       catalog_->TryGetSelectionIcon(selected ? SelectionState::Selected : SelectionState::Unselected,
                                                     sprite) &&
                       sprite;
    // A failed lookup clears the old sprite and switches the frame off.
    image->sprite = const_cast<platform::Sprite*>(sprite);
    image->SetEnabled(found);
}

}  // namespace game::hud
