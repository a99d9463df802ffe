#pragma once
// The window shown when a placed floor or wall is selected in the Building
// inventory: improve or dismantle it, with what the improvement costs in two
// requirement slots, or the count of the improved form the player owns
// already. A floor that carries furniture or a wall cannot be dismantled.

#include <array>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class BuildingAssistant;

class ManageBuildingWndController : public platform::Behaviour {
    HF_TYPE_BODY(ManageBuildingWndController)
public:
    // One requirement slot: the item's icon and its amount in one of two labels.
    struct Data {
        platform::WeakRef<platform::Image> Icon;
        platform::WeakRef<platform::Text> EnoughLabel;
        platform::WeakRef<platform::Text> LackingLabel;
    };
    static constexpr std::size_t kSlotCount = 2;

    platform::WeakRef<platform::Button> ImproveButton;
    platform::WeakRef<platform::Button> DismantleButton;
    platform::WeakRef<platform::GameObject> RequirementsGroup;
    platform::WeakRef<platform::GameObject> ImprovePanel;
    platform::WeakRef<platform::Text> OwnedCountLabel;
    platform::WeakRef<platform::Image> Icon1;
    platform::WeakRef<platform::Text> EnoughLabel1;
    platform::WeakRef<platform::Text> LackingLabel1;
    platform::WeakRef<platform::Image> Icon2;
    platform::WeakRef<platform::Text> EnoughLabel2;
    platform::WeakRef<platform::Text> LackingLabel2;

    // Seam: the assistant (by default its running instance).
    platform::WeakRef<BuildingAssistant> assistant;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Improve();
    void Dismantle();
    void Refresh();

private:
    BuildingAssistant* Assistant() const;
    void DropButtonListeners();

    std::array<Data, kSlotCount> slots_;
};
HF_TYPE(ManageBuildingWndController, "Survival.Building.ManageBuildingWndController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ManageBuildingWndController, ImproveButton, DismantleButton, RequirementsGroup, ImprovePanel, OwnedCountLabel,
          Icon1, EnoughLabel1, LackingLabel1, Icon2, EnoughLabel2, LackingLabel2)

} // namespace game
