#pragma once
// A trigger the player may use only while holding the required items and
// meeting every stat requirement. A refusal shows a notice of the inventory
// message texts: the missing-items one with (trigger name, the required items'
// names joined by ", "), or the unmet-stat one with (trigger name, stat name).
// An item id the catalogue does not know is named by its id.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/collections/ItemAmountRow.h"
#include "game/items/stats/StatRequirement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/Trigger.h"

namespace game {

// A stat requirement as scene content writes it: the stat by its definition id.
struct StatRequirementRow {
    std::int32_t statId = 0;
    float statValue = 0.0f;
    StatRequirementKind statRequirementKind = StatRequirementKind::CurrentValue;
    StatRequirementFilter filterType = StatRequirementFilter::GreaterThanOrEqual;
};
HF_RECORD(StatRequirementRow, statId, statValue, statRequirementKind, filterType)

class AdvancedTrigger : public general::Trigger {
    HF_TYPE_BODY(AdvancedTrigger)
public:
    std::vector<ItemAmountRow> requiredItems;
    std::vector<StatRequirementRow> statRequirements;
    // The SelectableObjectInfo's name on the same object; empty without one.
    std::string triggerName;

    bool CanUse(general::Player* player) override;
    bool CanUnUse(general::Player* player) override { return Trigger::CanUnUse(player); }

    // "a, b": the localised names of the required items.
    std::string RequiredItemNames() const;

protected:
    void Awake() override;
};
HF_TYPE(AdvancedTrigger, "Tessary.General.AdvancedTrigger", HF_BASES(general::Trigger), .module = "Game")
HF_RECORD_DERIVED(AdvancedTrigger, general::Trigger, requiredItems, statRequirements)

}  // namespace game
