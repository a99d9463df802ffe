#pragma once
// What a workbench hands the workbench window when the player uses it: its
// record, its category and name, and the callbacks through which the window
// starts a round, reports a paid upgrade, finishes a round at once and saves.
// A workbench that is left hands over the empty record (no name, no callbacks).

#include <functional>
#include <string>

#include "game/crafting/WorkbenchSaveData.h"

namespace game {

class BlueprintEntity;
class ICraftingCategory;
class WorkbenchController;

struct CraftingWindowData {
    struct Callbacks {
        std::function<void(const BlueprintEntity*, const std::string&)> onStartCraft;
        std::function<void(const std::string&)> onUpgrade;
        std::function<void()> onFinishNow;
        std::function<void()> onSave;
        // The workbench's start test for a recipe (results fit, ingredients held).
        std::function<bool(const BlueprintEntity&)> canCraft;
    };

    WorkbenchSaveData saveData = WorkbenchSaveData::Empty;
    const ICraftingCategory* category = nullptr;
    std::string nameWorkbench;
    Callbacks callbacks;
    WorkbenchController* controller = nullptr;
};

} // namespace game
