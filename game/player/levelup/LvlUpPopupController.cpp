#include "game/player/levelup/LvlUpPopupController.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"

namespace game {

void LvlUpPopupController::Follow() {
    GameManager* manager = GameManager::Instance();
    GameManagerExperienceController* experience =
        manager && manager->HasSection(typeid(GameManagerExperienceController)) ? &manager->Experience() : nullptr;
    if (experience == experience_ && (levelChanged_.Connected() || !subscribed_)) return;
    levelChanged_.Disconnect();
    experience_ = experience;
    if (experience && subscribed_)
        levelChanged_ = experience->OnLevelChanged.Connect([this](std::int32_t) { LevelUp(); });
}

void LvlUpPopupController::Subscribe() {
    subscribed_ = true;
    Follow();
}

void LvlUpPopupController::Unsubscribe() {
    subscribed_ = false;
    levelChanged_.Disconnect();
}

void LvlUpPopupController::Update() {
    if (subscribed_) Follow();
}

} // namespace game
