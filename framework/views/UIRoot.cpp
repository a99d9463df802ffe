/*
 * Binds the tree on waking and initialises it in Start, with bound_ carrying the result from one
 * step to the other.
 */
#include "framework/views/UIRoot.h"

#include <string>

#include "framework/views/UIManager.h"
#include "platform/runtime/Log.h"

namespace framework {

namespace {
UIManager* CurrentUIManager() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    return core ? core->GetUIManager() : nullptr;
}
}  // namespace

void UIRoot::OnCreated() {
    UIManager* manager = CurrentUIManager();
    if (!container) {
        platform::Log::Error("[UIRoot] The UI root \"" + Name() + "\" has no container: nothing is bound", this);
        return;
    }
    if (!manager) {
        platform::Log::Error("[UIRoot] The UI root \"" + Name() + "\" woke before the framework core: nothing is bound",
                             this);
        return;
    }
    // A stopped binding leaves bound_ empty, and a tree destroyed before Start reads as null;
    // either way Start does nothing.
    if (manager->RegisterRoot(*container)) bound_ = container.Get();
}

void UIRoot::Start() {
    UIManager* manager = CurrentUIManager();
    UIContainer* tree = bound_.Get();
    if (manager && tree) manager->InitializeRoot(*tree);
}

} // namespace framework
