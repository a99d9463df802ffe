#include "screens/inventory/mechanisms/RepairTrigger.h"

#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"

namespace game::inventory {

void RepairTrigger::Start() {
    window_ = ObjectRepairWindow::Current();
    if (!window_.Get()) platform::Log::Warning(kNoWindowWarning, this);
}

bool RepairTrigger::Show(platform::Behaviour& target) {
    if (!window_.Get()) window_ = ObjectRepairWindow::Current();
    ObjectRepairWindow* window = window_.Get();
    if (!window) return false;
    window->Show(blueprintId, target);
    return true;
}

void RepairTrigger::Hide() {
    if (ObjectRepairWindow* window = window_.Get()) window->Hide();
}

}  // namespace game::inventory
