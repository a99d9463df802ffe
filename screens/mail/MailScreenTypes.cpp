/*
 * Registers the four mailbox view classes, once as types and once as components.
 */
#include "screens/mail/MailScreenTypes.h"

#include "game/core/RegisterAll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/mail/MailButtonView.h"
#include "screens/mail/MailItemView.h"
#include "screens/mail/MailboxLootboxShelf.h"
#include "screens/mail/MailboxWindow.h"

namespace game::mail {

// The class list here matches the one in RegisterMailScreenComponents; a view added to one needs
// adding to the other to be registered both ways.
void RegisterMailScreenTypes(platform::TypeRegistry& registry) {
    RegisterAll<MailItemView, MailboxWindow, MailButtonView, MailboxLootboxShelf>(registry);
}

void RegisterMailScreenComponents() {
    RegisterAllComponents<MailItemView, MailboxWindow, MailButtonView, MailboxLootboxShelf>();
}

} // namespace game::mail
