#include "game/loot/mail/StarterMailGifts.h"

#include "framework/controllers/ControllersManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailController.h"
#include "platform/runtime/Log.h"

namespace game {

void StarterMailGifts::Initialize() {
    if (PrefsStore::GetInt(kSentKey, 0) != 0) return;
    framework::ControllersManager* controllers = GetControllersManager();
    MailController* mail = controllers ? controllers->Get<MailController>() : nullptr;
    if (!mail) {
        platform::Log::Error("[StarterMailGifts] No mail controller: the starter gifts wait for the next start", this);
        return;
    }
    for (const StarterGiftEntry& gift : gifts) mail->AddItem(gift.itemId, gift.count, 0);
    PrefsStore::SetInt(kSentKey, 1);
}

} // namespace game
