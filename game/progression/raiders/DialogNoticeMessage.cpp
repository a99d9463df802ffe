/*
 * Resolves the notice's keys and passes it to the radio registered on the engine; Show stores the
 * parameters first, so the radio receives the notice with the new ones.
 */
#include "game/progression/raiders/DialogNoticeMessage.h"

#include "platform/localization/LocalizationManager.h"

namespace game {

std::string DialogNoticeMessage::Shown(const std::string& key) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(key, text) ? text : key;
}

void DialogNoticeMessage::Show(const std::vector<std::string>& given) {
    if (!given.empty()) parameters = given;
    if (IRadioMessages* radio = IRadioMessages::Current()) radio->AddMessage(*this, clear, Background, Type);
}

}  // namespace game
