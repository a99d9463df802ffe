/*
 * Activates one container variant, switches the others off and gives the chosen one the saved
 * name. Start makes the choice and then hides it again if a standing wall sits on the same object.
 * The settings and uniqueName have to be in place before Start, as Use passes the name on at once.
 */
#include "game/locations/raiders/GeneratorSelection.h"

#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/save/LocationObjectAccess.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

void NameContainer(platform::GameObject* variant, const std::string& name) {
    if (!variant) return;
    if (auto* container = variant->GetComponentInChildren<ISavedContainerComponent>(true))
        container->SetUniqueName(name);
}

}  // namespace

void GeneratorSelection::Start() {
    if (!random || variants.size() < 2)
        Use(0);
    else
        Choose();
    // The wall is looked at only after the choice, because Use activates the chosen variant and
    // would undo an earlier hiding.
    wall_ = platform::WeakRef<AnothersWallObject>(GetComponent<AnothersWallObject>());
    // Behind a standing wall the container waits unseen until the wall falls.
    if (AnothersWallObject* wall = wall_.Get()) {
        if (wall->IsDestroyed())
            ShowChosen();
        else
            HideChosen();
    }
}

// With four variants, a fixed 2 gives variant 2, a fixed 0 draws from 1 to 3, and a fixed 7 is
// logged and gives variant 0.
void GeneratorSelection::Choose() {
    if (variants.empty()) return;
    if (variants.size() < 2) {
        Use(0);
        return;
    }
    std::int32_t index = fixedVariant;
    if (index < 0 || static_cast<std::size_t>(index) >= variants.size()) {
        platform::Log::Warning("[Raiders] " + GetGameObject().Name() + " has no variant " + std::to_string(index) +
                                   " among " + std::to_string(variants.size()) + ": the plain one stands",
                               this);
        index = 0;
    } else if (index == 0) {
        index = platform::Random::Range(1, static_cast<int>(variants.size()));
    }
    Use(static_cast<std::size_t>(index));
}

void GeneratorSelection::Use(std::size_t index) {
    // Start asks for variant 0 even when the list is empty; then nothing is chosen, and showing or
    // hiding does nothing.
    if (index >= variants.size()) return;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (platform::GameObject* variant = variants[i].Get()) variant->SetActive(i == index);
    chosen_ = variants[index];
    chosenIndex_ = static_cast<std::int32_t>(index);
    NameContainer(chosen_.Get(), uniqueName);
}

void GeneratorSelection::ShowChosen() {
    if (platform::GameObject* chosen = chosen_.Get()) chosen->SetActive(true);
}

void GeneratorSelection::HideChosen() {
    if (platform::GameObject* chosen = chosen_.Get()) chosen->SetActive(false);
}

void GeneratorSelection::NameVariants(bool all) {
    for (std::size_t i = 0; i < variants.size() && (all || i == 0); ++i) NameContainer(variants[i].Get(), uniqueName);
}

} // namespace game
