#pragma once
// Moves the gifts an older version kept under single preference keys
// ("MailsCount", "MailsItem_" + i, "MailsNumber_" + i, "MailsTimer_" + i in
// days) into the mail, from the last index down. A gift with count 0 ends the
// pass; "MailsCount" is lowered before each gift, so a later start resumes
// below it. Nothing writes those keys any more.

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MailController;

class LegacyMailMigrator : public framework::ModellessSceneController {
    HF_TYPE_BODY(LegacyMailMigrator)
public:
    static constexpr const char* kCountKey = "MailsCount";
    static constexpr const char* kItemKey = "MailsItem_";
    static constexpr const char* kNumberKey = "MailsNumber_";
    static constexpr const char* kTimerKey = "MailsTimer_";

    void Inject() override;
    void Initialize() override;

private:
    platform::WeakRef<MailController> _mailController;
};
HF_TYPE(LegacyMailMigrator, "Scripts.Mail.Controller.LegacyMailMigrator",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game
