#include "game/locations/tutorial/TutorialUiController.h"

#include "platform/engine/GameObject.h"

namespace game {

void TutorialUiController::HideAll() {
    for (const auto& ref : objectsToHide)
        if (platform::GameObject* object = ref.Get()) object->SetActive(false);
}

// The index only moves on a shown page, so a binding pressed once too often
// neither reads past the list nor skips a page added later.
void TutorialUiController::ShowNext() {
    if (nextIndex < 0 || static_cast<std::size_t>(nextIndex) >= objectsToShow.size()) return;
    if (platform::GameObject* object = objectsToShow[static_cast<std::size_t>(nextIndex)].Get()) object->SetActive(true);
    ++nextIndex;
}

} // namespace game
