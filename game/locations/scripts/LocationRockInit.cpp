#include "game/locations/scripts/LocationRockInit.h"

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"

namespace game {

namespace {
void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}
} // namespace

void LocationRockInit::Awake() {
    if (GameManager* manager = GameManager::Instance()) Apply(manager->Map().LocationDifficulty());
}

void LocationRockInit::Apply(Difficulty difficulty) {
    const bool hard = difficulty == Difficulty::Hard;
    if (!hard) Show(extraObject, false);
    Show(hardVariant, hard);
    Show(normalVariant, !hard);
}

} // namespace game
