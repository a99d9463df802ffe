/*
 * Fills a box row's dropdown from its list of box objects and reads the row back as a box and a
 * count. Both halves rely on option i standing for boxes[i]: Awake adds one option per entry in
 * order, and Chosen uses the dropdown's value as an index.
 */
#include "game/core/developer/loot/DropDownChests.h"

#include <charconv>
#include <string>

#include "game/core/developer/loot/LootCheckRecords.h"

namespace game {

void DropDownChests::Awake() {
    platform::Dropdown* list = dropdown.Get();
    if (!list) return;
    std::vector<std::string> names;
    // An unset reference still adds an empty name; skipping it would shift the later options away
    // from their boxes.
    for (const auto& box : boxes) names.push_back(box.Get() ? box.Get()->Name() : std::string());
    // The choice set in the scene survives the refill.
    const int chosen = list->Value();
    list->ClearOptions();
    list->AddOptions(names);
    list->SetValueWithoutNotify(chosen);
    list->RefreshShownValue();
}

BoxList DropDownChests::Chosen() const {
    BoxList chosen;
    const platform::Dropdown* list = dropdown.Get();
    const int index = list ? list->Value() : -1;
    // Without a dropdown the index is -1; an index outside the list leaves LootBox unset, yet the
    // count is still read.
    if (index >= 0 && static_cast<std::size_t>(index) < boxes.size()) chosen.LootBox = boxes[index];
    if (const platform::InputField* field = countField.Get()) {
        const std::string& text = field->GetText();
        std::int32_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        chosen.count = (error == std::errc() && end == text.data() + text.size()) ? count : 0;
    }
    return chosen;
}

} // namespace game
