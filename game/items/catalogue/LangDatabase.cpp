#include "game/items/catalogue/LangDatabase.h"

#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationManager.h"

namespace game {
namespace {

std::string Localized(const std::string& key) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(key, text) ? text : key;
}

}  // namespace

std::string InventoryMessage::title() const { return titleKey_.empty() ? std::string() : Localized(titleKey_); }
std::string InventoryMessage::message() const { return messageKey_.empty() ? std::string() : Localized(messageKey_); }

void InventoryMessage::Show(std::vector<std::string> parameters) {
    if (!parameters.empty()) parameters_ = std::move(parameters);
}

void InventoryNoticeMessage::Show(std::vector<std::string> parameters) {
    InventoryMessage::Show(std::move(parameters));
    lastShowTime = std::chrono::steady_clock::now();
    if (ItemWorld* world = ItemWorld::Current(); world && world->showNotice)
        world->showNotice({messageKey(), lastParameters()});
}

std::vector<std::string> LangDatabase::Keys() const {
    const InventoryMessage* const entries[] = {
        &itemCannotBeDropped, &itemCannotBeStored, &itemCannotBeUsed, &itemCannotBeUsedRequired, &itemCannotBeSold,
        &itemTooFarAwayToPickUp, &itemCooldown, &itemStatTooLow, &itemStatOutOfRange, &typeNotAllowed,
        &collectionFull, &itemTooHeavy, &cannotUseMissing, &cannotUseOutOfRange, &notEnoughGold,
        &spare1, &spare2, &spare3, &missingItemsToCraft, &itemCannotBeCrafted, &levelNeeded,
        &spare4, &spare5, &spare6, &deleteConfirmation, &separate, &infiniteEnergy, &buyFor, &pointsAlert,
    };
    std::vector<std::string> keys;
    for (const InventoryMessage* entry : entries)
        for (const std::string* key : {&entry->titleKey(), &entry->messageKey()})
            if (!key->empty() && (keys.empty() || keys.back() != *key)) keys.push_back(*key);
    return keys;
}

}  // namespace game
