#include "game/loot/mail/MailTypes.h"

#include "framework/state/SavedDataType.h"
#include "game/core/RegisterAll.h"
#include "game/loot/mail/LegacyMailMigrator.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/loot/mail/MailController.h"
#include "game/loot/mail/MailModel.h"
#include "game/loot/mail/StarterMailGifts.h"

namespace game {

void RegisterMailTypes(platform::TypeRegistry& registry) {
    RegisterAll<MailState, MailModel, MailController, MailBoxStateController, LegacyMailMigrator, StarterMailGifts>(
        registry);
}

void RegisterMailComponents() {
    RegisterAllComponents<MailModel, MailController, MailBoxStateController, LegacyMailMigrator, StarterMailGifts>();
}

void RegisterMailDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<MailState>(); }

} // namespace game
