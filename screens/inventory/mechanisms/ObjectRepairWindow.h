#pragma once
// The window that repairs a broken object of a location with the items a
// blueprint requires: one row per required item, "have/need" from the bag
// (the bank does not count) in the missing colour while short, and the repair
// button, which answers only when every row is covered. A repair takes the
// items from the bag, tells the object it is repaired and hides the window.
//
// The scene's one repair window is Current() while it lives; the object under
// repair is held weakly, so a target destroyed while the window shows is never
// reached.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {
class BlueprintEntity;
}

namespace game::inventory {

// An object the repair window repairs.
class IRepairTarget {
public:
    virtual ~IRepairTarget() = default;
    // The window has taken the blueprint's items from the bag.
    virtual void Repaired() = 0;
};

class ObjectRepairWindow : public platform::Behaviour {
    HF_TYPE_BODY(ObjectRepairWindow)
public:
    platform::WeakRef<platform::Button> repairButton;
    platform::WeakRef<platform::Button> closeButton;
    // The title, relabelled for each object repaired.
    platform::WeakRef<platform::Localize> title;
    // One per required item, in row order.
    std::vector<platform::WeakRef<platform::Text>> rowTexts;
    std::vector<platform::WeakRef<platform::Image>> rowIcons;
    platform::Color enoughColor{1, 1, 1, 1};
    platform::Color missingColor{1, 0, 0, 1};

    ~ObjectRepairWindow() override;
    static ObjectRepairWindow* Current();

    // Shows the blueprint's rows for the target (a component that is an IRepairTarget).
    void Show(std::int32_t blueprintId, platform::Behaviour& target, std::string_view titleTerm = {});
    void Hide();
    bool IsVisible() const;
    bool CanRepair() const;
    // True when the target was repaired (the window then hides).
    bool Repair();
    void Refresh();
    const BlueprintEntity* Selected() const { return selected_; }
    std::int32_t BlueprintId() const { return blueprintId_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRepairClicked() { Repair(); }
    void OnShown() { Refresh(); }

    std::int32_t blueprintId_ = 0;
    const BlueprintEntity* selected_ = nullptr;
    platform::WeakRef<platform::Behaviour> target_;
};
HF_TYPE(ObjectRepairWindow, "Survival.Repair.ObjectRepairWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ObjectRepairWindow, repairButton, closeButton, title, rowTexts, rowIcons, enoughColor, missingColor)

}  // namespace game::inventory
