/*
 * Looks the tab's title up on each call and caches nothing, so TitleKey stays the untranslated
 * key.
 */
#include "game/building/objects/BuildingCategory.h"

#include "platform/localization/LocalizationManager.h"

namespace game {

std::string BuildingCategory::title() const {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation("Building_Popup/" + TitleKey, text)) return text;
    return TitleKey;
}

} // namespace game
