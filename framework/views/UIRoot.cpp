#include "framework/views/UIRoot.h"

#include "framework/views/UIManager.h"

namespace framework {

namespace {
UIManager* CurrentUIManager() {
    ArchitectureCore* core = ArchitectureCore::Instance();
    return core ? core->GetUIManager() : nullptr;
}
}  // namespace

void UIRoot::OnCreated() {
    UIManager* manager = CurrentUIManager();
    if (manager && container) manager->RegisterRoot(*container);
}

void UIRoot::Start() {
    UIManager* manager = CurrentUIManager();
    if (manager && container) manager->InitializeRoot(*container);
}

} // namespace framework
