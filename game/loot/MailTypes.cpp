/*
 * Enters the mail's state and model in the type registry, and the state alone among the saved data
 * types.
 */
#include "game/loot/MailTypes.h"

#include "framework/state/SavedDataType.h"
#include "game/loot/MailModel.h"

namespace game {

void RegisterMailTypes(platform::TypeRegistry& registry) {
    registry.Register<MailState>();
    registry.Register<MailModel>();
}

void RegisterMailDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<MailState>(); }

} // namespace game
