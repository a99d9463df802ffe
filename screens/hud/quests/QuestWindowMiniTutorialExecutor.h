#pragma once
// The quest window's own mini-tutorial: shown the first time the window opens
// while the player has a running story quest, and recorded as done in the
// tutorial state once tapped through.

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/tutorial/OpenWindowMiniTutorialExecutor.h"

namespace game::hud {

class QuestWindowMiniTutorialExecutor : public OpenWindowMiniTutorialExecutor {
    HF_TYPE_BODY(QuestWindowMiniTutorialExecutor)
protected:
    bool NeedToShowTutorial() const override;
    void CompleteTutorial() override;
};
HF_TYPE(QuestWindowMiniTutorialExecutor, "Survival.Tutorial.QuestWindowMiniTutorialExecutor",
        HF_BASES(OpenWindowMiniTutorialExecutor), .module = "Screens")
HF_RECORD(QuestWindowMiniTutorialExecutor, ObsoleteMode, WindowId, ClosedWindowId, Targets, Args)

}  // namespace game::hud
