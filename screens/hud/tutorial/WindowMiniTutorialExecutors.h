#pragma once
// The windows' own mini-tutorials: the next-day window, the craft window, the
// bag and the mail box bar. Each says whether it still has to show and how
// it is recorded as done; the next-day and mail box ones decide when they
// wake, the others when they start.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tutorial/OpenWindowMiniTutorialExecutor.h"

namespace game::hud {

class NextDayMiniTutorial : public OpenWindowMiniTutorialExecutor {
    HF_TYPE_BODY(NextDayMiniTutorial)
protected:
    bool NeedToShowTutorial() const override;
    void CompleteTutorial() override;
    bool ChecksOnWake() const override { return true; }
};
HF_TYPE(NextDayMiniTutorial, "Survival.Tutorial.NextDayMiniTutorial", HF_BASES(OpenWindowMiniTutorialExecutor),
        .module = "Screens")
HF_RECORD(NextDayMiniTutorial, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args)

class CraftWindowMiniTutorialExecutor : public OpenWindowMiniTutorialExecutor {
    HF_TYPE_BODY(CraftWindowMiniTutorialExecutor)
protected:
    bool NeedToShowTutorial() const override;
    void CompleteTutorial() override;
};
HF_TYPE(CraftWindowMiniTutorialExecutor, "Survival.Tutorial.CraftWindowMiniTutorialExecutor",
        HF_BASES(OpenWindowMiniTutorialExecutor), .module = "Screens")
HF_RECORD(CraftWindowMiniTutorialExecutor, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args)

class InventoryMiniTutorialExecutor : public OpenWindowMiniTutorialExecutor {
    HF_TYPE_BODY(InventoryMiniTutorialExecutor)
protected:
    bool NeedToShowTutorial() const override;
    void CompleteTutorial() override;
};
HF_TYPE(InventoryMiniTutorialExecutor, "Survival.Tutorial.InventoryMiniTutorialExecutor",
        HF_BASES(OpenWindowMiniTutorialExecutor), .module = "Screens")
HF_RECORD(InventoryMiniTutorialExecutor, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args)

// Done, it also tells the next-day event which of its tutorial steps is over.
class MailBoxTutorial : public OpenWindowMiniTutorialExecutor {
    HF_TYPE_BODY(MailBoxTutorial)
public:
    std::int32_t Step = 3;

protected:
    bool NeedToShowTutorial() const override;
    void CompleteTutorial() override;
    bool ChecksOnWake() const override { return true; }
};
HF_TYPE(MailBoxTutorial, "Survival.Tutorial.MailBoxTutorial", HF_BASES(OpenWindowMiniTutorialExecutor),
        .module = "Screens")
HF_RECORD(MailBoxTutorial, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args, Step)

}  // namespace game::hud
