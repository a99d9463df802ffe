#pragma once
// The developer panel's windows page: when shown it locates the mechanism
// collection, the crafting windows and the blueprints window among the open
// UI, each held weakly (a window may close while the page is shown). Its
// buttons do nothing in this build.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {
class BlueprintsWindow;
class CraftingWindowLayoutUI;
}  // namespace game
namespace game::inventory {
class MechanismCollection;
}

namespace game::developer {

class DebugWindowsPanel : public platform::Behaviour {
    HF_TYPE_BODY(DebugWindowsPanel)
public:
    std::vector<platform::WeakRef<platform::Button>> buttons;

    inventory::MechanismCollection* Mechanisms() const { return mechanisms_.Get(); }
    BlueprintsWindow* Blueprints() const { return blueprints_.Get(); }
    const std::vector<platform::WeakRef<CraftingWindowLayoutUI>>& CraftingWindows() const {
        return crafting_;
    }

protected:
    void OnEnable() override;

private:
    platform::WeakRef<inventory::MechanismCollection> mechanisms_;
    platform::WeakRef<BlueprintsWindow> blueprints_;
    std::vector<platform::WeakRef<CraftingWindowLayoutUI>> crafting_;
};
HF_TYPE(DebugWindowsPanel, "Developer.DebugWindowsPanel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugWindowsPanel, buttons)

}  // namespace game::developer
