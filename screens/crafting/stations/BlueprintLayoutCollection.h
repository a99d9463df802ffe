#pragma once
// The recipe list beside the stations' window: each time its panel is shown
// it lists the recipes of the category the window shows, one row per recipe
// with its result and the ingredients to lay in (fuels only where the
// settings ask), and reports that the recipes were opened.

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/stations/StationLayoutRules.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class BlueprintEntity;

class BlueprintLayoutCollection : public platform::Behaviour {
    HF_TYPE_BODY(BlueprintLayoutCollection)
public:
    platform::WeakRef<platform::Transform> RowsContainer;
    // Cloned for every row; kept hidden itself.
    platform::WeakRef<platform::Text> RowTemplate;
    // The content ids the list treats apart (see StationRecipeSettings).
    std::vector<std::uint32_t> hiddenItems = StationRecipeSettings{}.hiddenItems;
    std::vector<std::int32_t> fuelShownRecipes = StationRecipeSettings{}.fuelShownRecipes;

    // The layout button: shows the panel, which lists the recipes.
    void Open();
    void Show();
    // The texts of the rows of the last listing.
    std::vector<std::string> RowTexts() const;
    // "Result xN: ingredient xA, ingredient xB".
    std::string RowText(const BlueprintEntity& blueprint) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void ClearRows();
    std::vector<platform::WeakRef<platform::Text>> rows_;
};
HF_TYPE(BlueprintLayoutCollection, "Survival.Crafting.BlueprintLayoutCollection", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BlueprintLayoutCollection, RowsContainer, RowTemplate, hiddenItems, fuelShownRecipes)

} // namespace game
