#pragma once
// The window that repairs a broken object of a location with the items a
// blueprint requires. The blueprint is looked up in the window's crafting
// category among the blueprints a player learns; one that is not there shows
// no rows and repairs nothing. One row per required item, copied from the row
// template and kept for the next showing: its icon and "have/need" from the
// bag (the bank does not count) in the missing colour while short. The repair
// button answers only when every row is covered; a repair takes the items from
// the bag, tells the object it is repaired and hides the window.
//
// The scene's one repair window is Current() while it lives; the object under
// repair is held weakly, so a target destroyed while the window shows is never
// reached.

#include <cstdint>
#include <string>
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
    // The crafting category that holds the repair blueprints.
    std::string craftingCategoryId = "Repair";
    // An inactive row: an Image (the item's icon) with a Text child (have/need).
    platform::WeakRef<platform::Image> rowTemplate;
    platform::WeakRef<platform::GameObject> rowContainer;
    // From one row's centre to the next.
    float rowSpacing = 150.0f;
    platform::Color enoughColor{1, 1, 1, 1};
    platform::Color missingColor{1, 0, 0, 1};

    ~ObjectRepairWindow() override;
    static ObjectRepairWindow* Current();

    // Shows the blueprint's rows for the target (a component that is an IRepairTarget).
    void Show(std::int32_t blueprintId, platform::Behaviour& target, std::string_view titleTerm = {});
    // The object the next repair is for (an IRepairTarget), set before the window opens.
    void SetTarget(platform::Behaviour& target) { target_ = &target; }
    void Hide();
    bool IsVisible() const;
    bool CanRepair() const;
    // True when the target was repaired (the window then hides).
    bool Repair();
    void Refresh();
    const BlueprintEntity* Selected() const { return selected_; }
    std::int32_t BlueprintId() const { return blueprintId_; }
    void SetBlueprintId(std::int32_t id) { blueprintId_ = id; }
    // The count texts of the rows shown, in row order.
    std::vector<platform::Text*> RowCounts() const;
    std::vector<platform::Image*> RowIcons() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRepairClicked() { Repair(); }
    void OnShown() { Refresh(); }
    // Nothing to undo: the rows stay for the next showing.
    void OnHidden() {}
    struct Row {
        platform::WeakRef<platform::Image> icon;
        platform::WeakRef<platform::Text> count;
    };
    const BlueprintEntity* FindRepairBlueprint() const;
    Row* TakeRow(std::size_t index);
    void ReleaseRows();

    std::int32_t blueprintId_ = 0;
    const BlueprintEntity* selected_ = nullptr;
    platform::WeakRef<platform::Behaviour> target_;
    std::vector<Row> rows_;
    std::size_t shown_ = 0;
};
HF_TYPE(ObjectRepairWindow, "Survival.Repair.ObjectRepairWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ObjectRepairWindow, repairButton, closeButton, title, craftingCategoryId, rowTemplate, rowContainer, rowSpacing,
          enoughColor,
          missingColor)

}  // namespace game::inventory
