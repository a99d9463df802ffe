/*
 * Keeps two scene lists, shortcut walls and roofs, that other objects address by position.
 * Reordering a list in the scene therefore makes a saved index point at another entry.
 */
#include "game/locations/shortcuts/ShortCutController_TaunCity.h"

namespace game {

platform::WeakRef<ShortCutController_TaunCity> ShortCutController_TaunCity::instance_;
platform::WeakRef<SimpleRoofController> SimpleRoofController::instance_;

const ShortCutData* ShortCutController_TaunCity::Get(std::int32_t index) const {
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= shortCuts.size()) return nullptr;
    return &shortCuts[static_cast<std::size_t>(index)];
}

void ShortCutController_TaunCity::Awake() {
    if (!instance_.Get()) MakeInstance();
}

void ShortCutController_TaunCity::OnDestroy() {
    // A second registry that goes must not clear the reference to the first.
    if (instance_.Get() == this) instance_ = {};
}

platform::GameObject* SimpleRoofController::GetRoof(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= roofs.size()) return nullptr;
    return roofs[static_cast<std::size_t>(id)].Get();
}

std::int32_t SimpleRoofController::IndexOf(const platform::GameObject* roof) const {
    // Without this a null argument would match the first slot whose reference is empty.
    if (!roof) return -1;
    for (std::size_t i = 0; i < roofs.size(); ++i)
        if (roofs[i].Get() == roof) return static_cast<std::int32_t>(i);
    return -1;
}

void SimpleRoofController::Awake() {
    if (!instance_.Get()) instance_ = platform::WeakRef<SimpleRoofController>(this);
}

void SimpleRoofController::OnDestroy() {
    if (instance_.Get() == this) instance_ = {};
}

} // namespace game
