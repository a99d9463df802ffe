/*
 * Fills, places and shows the screen's single tip panel, and remembers in currentId_ whose tip it
 * is. Both show methods record the id first and then share Present; they differ in whether the
 * texts still need translating. A later show simply takes the panel over, after which the earlier
 * tip's Hide no longer matches.
 */
#include "screens/inventory/tips/TipPlacementUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/inventory/tips/TipView.h"

namespace game::inventory {
namespace {

std::string TranslationOrKey(const std::string& key) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(key, text) ? text : key;
}

} // namespace

void TipPlacementUIController::Present(const std::string& name, const std::string& description,
                                       const TipPlace& place) {
    TipView* panel = view.Get();
    if (!panel) return;
    panel->Place(place);
    // Activated after placing, so the panel does not come up at the previous tip's position.
    panel->GetGameObject().SetActive(true);
    panel->Name(name);
    panel->Description(description);
}

void TipPlacementUIController::Show(const std::string& name, const std::string& description, const TipPlace& place) {
    currentId_ = name;
    Present(name, description, place);
}

void TipPlacementUIController::ShowLocalized(const std::string& nameKey, const std::string& descriptionKey,
                                             const TipPlace& place) {
    // The key is the id, not its translation, because TipHandler hides by its nameKey.
    currentId_ = nameKey;
    Present(TranslationOrKey(nameKey), TranslationOrKey(descriptionKey), place);
}

void TipPlacementUIController::Hide(const std::string& id) {
    // If tip B has replaced tip A, the late release of A arrives with A's id and leaves B on
    // screen.
    if (id != currentId_) return;
    currentId_.clear();
    if (TipView* panel = view.Get()) panel->GetGameObject().SetActive(false);
}

} // namespace game::inventory
