/*
 * Links a repairable object to the scene's repair window, found at Start and looked up again by
 * Show if the reference is empty.
 */
#include "screens/inventory/mechanisms/RepairTrigger.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/ObjectRepairWindow.h"

namespace game::inventory {

void RepairTrigger::Awake() {
    if (uniqueName.empty()) MakeUniqueName();
}

void RepairTrigger::MakeUniqueName() {
    platform::GameObject& object = GetGameObject();
    const std::string& name = object.Name();
    // "Fence (2)" becomes "Fence"; a name without a blank is left alone.
    if (const std::size_t blank = name.find(' '); blank != std::string::npos) object.SetName(name.substr(0, blank));
    uniqueName = std::to_string(object.GetInstanceID());
}

void RepairTrigger::Start() {
    window_ = ObjectRepairWindow::Current();
    if (!window_.Get()) platform::Log::Warning(kNoWindowWarning, this);
}

bool RepairTrigger::Show(platform::Behaviour& target) {
    // Covers a window that woke after Start, or one that replaced a destroyed window.
    if (!window_.Get()) window_ = ObjectRepairWindow::Current();
    ObjectRepairWindow* window = window_.Get();
    if (!window) return false;
    window->Show(blueprintId, target, titleTerm);
    return true;
}

void RepairTrigger::Hide() {
    if (ObjectRepairWindow* window = window_.Get()) window->Hide();
}

}  // namespace game::inventory
