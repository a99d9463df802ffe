/*
 * Looks up a quest goal's background and picture in the injected catalogue and puts them on two
 * images. Without a catalogue both stay null.
 */
#include "screens/hud/quests/QuestGoalIcon.h"

#include "game/progression/quests/IQuestInfo.h"
#include "platform/assets/Sprite.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

void QuestGoalIcon::Show(const IQuestInfo& quest) {
    const platform::Sprite* back = nullptr;
    const platform::Sprite* picture = nullptr;
    if (catalog_) {
        catalog_->TryGetGoalColourIcon(static_cast<QuestGoalColour>(quest.GoalColour()), back);
        if (!quest.GoalIcon().empty()) catalog_->TryGetIcon(quest.GoalIcon(), picture);
    }
    // The picture alone decides for both images: a background found without a picture is assigned
    // but stays switched off.
    const bool shown = picture != nullptr;
    if (platform::Image* image = background.Get()) {
        image->sprite = const_cast<platform::Sprite*>(back);
        image->SetEnabled(shown);
    }
    if (platform::Image* image = icon.Get()) {
        image->sprite = const_cast<platform::Sprite*>(picture);
        image->SetEnabled(shown);
    }
}

}  // namespace game::hud
