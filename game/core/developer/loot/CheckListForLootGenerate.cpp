/*
 * Collects what is ticked and typed in the developer loot panel into plain records. Start puts the
 * component into the engine's instance slot, where Instance finds it, and OnDestroy empties the
 * slot again. BuildList walks the location panels below this object and asks each one's box rows
 * for their choice, while the iteration count comes from a field looked up by name.
 */
#include "game/core/developer/loot/CheckListForLootGenerate.h"

#include <charconv>
#include <string>

#include "game/core/developer/loot/DropDownChests.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"

namespace game {

namespace {
// The number must fill the whole text: "12" gives 12 and "-3" gives -3, but "12a", " 12", an empty
// text or a value beyond 32 bits gives 0.
std::int32_t WholeNumber(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
} // namespace

CheckListForLootGenerate* CheckListForLootGenerate::Instance() {
    return platform::Engine::Current().Instance<CheckListForLootGenerate>();
}

void CheckListForLootGenerate::Start() { platform::Engine::Current().SetInstance<CheckListForLootGenerate>(this); }

void CheckListForLootGenerate::OnDestroy() {
    // If another component has taken the slot since, its registration must stay.
    if (Instance() == this) platform::Engine::Current().SetInstance<CheckListForLootGenerate>(nullptr);
}

std::vector<ListLoot> CheckListForLootGenerate::BuildList() const {
    std::vector<ListLoot> list;
    for (LocationPrefab* panel : GetGameObject().GetComponentsInChildren<LocationPrefab>(true)) {
        const auto* toggle = panel->GetGameObject().GetComponentInChildren<platform::Toggle>(true);
        // A panel without a toggle is left out like one switched off; one without a name field is
        // still listed, with an empty name.
        if (!toggle || !toggle->IsOn()) continue;
        ListLoot entry;
        if (const auto* name = panel->GetGameObject().GetComponentInChildren<platform::InputField>(true))
            entry.LocationName = name->GetText();
        for (const DropDownChests* row : panel->GetGameObject().GetComponentsInChildren<DropDownChests>(true))
            entry.boxes.push_back(row->Chosen());
        list.push_back(std::move(entry));
    }
    return list;
}

std::int32_t CheckListForLootGenerate::IterationCount() const {
    const platform::GameObject* field = platform::GameObject::Find(kIterationField);
    const auto* input = field ? field->GetComponent<platform::InputField>() : nullptr;
    return input ? WholeNumber(input->GetText()) : 0;
}

} // namespace game
