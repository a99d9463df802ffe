#include "game/building/window/QuestPlayerTip.h"

#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

platform::WeakRef<QuestPlayerTip> QuestPlayerTip::running_;

bool QuestPlayerTip::TryShowTip() {
    if (showing_) return true;
    // A tip already running elsewhere keeps the player's eye.
    if (QuestPlayerTip* other = running_.Get(); other && other != this && other->showing_) return false;
    const MiaQuests* chain = MiaQuests::Instance();
    if (!chain) return false;
    const int current = chain->FindIndexByStatus(MiaQuestStatus::Agree);
    if (current < 0 || chain->quests[static_cast<std::size_t>(current)].index != questId) return false;
    showing_ = true;
    running_ = this;
    platform::Log::Info("[QuestPlayerTip] Tip of quest " + std::to_string(questId) + " on " + GetGameObject().Name() +
                        " at " + std::to_string(static_cast<int>(angle)) + " degrees");
    return true;
}

void QuestPlayerTip::OnDestroy() {
    if (running_.Get() == this) running_ = nullptr;
    showing_ = false;
}

} // namespace game
