#include "game/loot/mail/LegacyMailMigrator.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/loot/mail/MailController.h"
#include "platform/runtime/Log.h"

namespace game {

void LegacyMailMigrator::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        _mailController = controllers->Get<MailController>();
}

void LegacyMailMigrator::Initialize() {
    const std::int32_t count = PrefsStore::GetInt(kCountKey, 0);
    if (count <= 0) return;
    MailController* mail = _mailController.Get();
    if (!mail) {
        platform::Log::Error("[LegacyMailMigrator] No mail controller: the older gifts stay where they are", this);
        return;
    }
    for (std::int32_t i = count - 1; i >= 0; --i) {
        const std::string index = std::to_string(i);
        PrefsStore::SetInt(kCountKey, i);
        const std::int32_t item = PrefsStore::GetInt(kItemKey + index, 0);
        const std::int32_t number = PrefsStore::GetInt(kNumberKey + index, 0);
        const std::int32_t days = PrefsStore::GetInt(kTimerKey + index, 0);
        if (number == 0) return;
        mail->AddItem(item, number, days);
        PrefsStore::DeleteKey(kItemKey + index);
        PrefsStore::DeleteKey(kNumberKey + index);
    }
}

} // namespace game
