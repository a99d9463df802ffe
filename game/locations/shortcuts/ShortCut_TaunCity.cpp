/*
 * Runs a shortcut wall from closed through breaking to opened. Start binds the index to the
 * registry and applies a restored opening; later the player's entry starts the Break routine,
 * which waits and then shows the opened look. The scene parts are fetched through Data each time
 * they are needed, and an unbound wall goes through the same states with nothing to show.
 */
#include "game/locations/shortcuts/ShortCut_TaunCity.h"

#include <string>

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/shortcuts/ShortCutController_TaunCity.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game {

void ShortCut_TaunCity::Start() {
    // Binding comes before the restored opening, because ShowOpened gets its parts from Data,
    // which gives null while unbound.
    if (index != -1) Bind();
    if (restoredOpened_) SetOpened(true);
}

void ShortCut_TaunCity::Bind() {
    // With no instance registered yet, the registry is looked up by its object's name and
    // registered from here.
    if (!ShortCutController_TaunCity::Instance())
        if (platform::GameObject* holder = platform::GameObject::Find(kRegistryObject))
            if (auto* registry = holder->GetComponent<ShortCutController_TaunCity>()) registry->MakeInstance();
    const ShortCutController_TaunCity* registry = ShortCutController_TaunCity::Instance();
    if (!registry) {
        platform::Log::Error("[Shortcuts] " + GetGameObject().Name() + " finds no shortcut registry: it stays unbound",
                             this);
        return;
    }
    if (!registry->Get(index)) {
        platform::Log::Error("[Shortcuts] " + GetGameObject().Name() + " has index " + std::to_string(index) +
                                 ", outside the registry's 0.." + std::to_string(registry->shortCuts.size()) +
                                 ": it stays unbound",
                             this);
        bound_ = false;
        return;
    }
    bound_ = true;
}

const ShortCutData* ShortCut_TaunCity::Data() const {
    const ShortCutController_TaunCity* registry = ShortCutController_TaunCity::Instance();
    return bound_ && registry ? registry->Get(index) : nullptr;
}

void ShortCut_TaunCity::SetOpened(bool value) {
    // False clears the flag alone; the looks and the wall stay as they are.
    opened_ = value;
    if (value) ShowOpened();
}

void ShortCut_TaunCity::ShowOpened() {
    const ShortCutData* data = Data();
    if (!data) return;
    if (platform::GameObject* closed = data->closedLook.Get()) closed->SetActive(false);
    if (platform::GameObject* open = data->openLook.Get()) open->SetActive(true);
    if (platform::GameObject* wall = data->wall.Get()) {
        if (auto* obstacle = wall->GetComponent<platform::NavMeshObstacle>()) obstacle->SetEnabled(false);
        // The wall gives way: it no longer stands in the path.
        wall->SetActive(false);
    }
}

void ShortCut_TaunCity::OnTriggerEnter(platform::Collider& other) {
    if (IsPlayerCollider(other)) PlayerEntered();
}

void ShortCut_TaunCity::PlayerEntered() {
    // Two flags guard the entry: breaking_ during the wait, opened_ after it. A second contact
    // within the 0.5 s thus starts no second routine.
    if (opened_ || breaking_) return;
    breaking_ = true;
    StartRoutine(Break());
}

platform::Routine ShortCut_TaunCity::Break() {
    // The component can be destroyed during the wait, so the routine checks this weak reference
    // before it touches a member again.
    const platform::WeakRef<ShortCut_TaunCity> self(this);
    if (const ShortCutData* data = Data())
        if (platform::GameObject* effect = data->breakEffect.Get()) effect->SetActive(true);
    co_await platform::WaitSeconds(kBreakSeconds);
    if (!self.Get()) co_return;
    // Set only after the wait: a save made while the wall is breaking still records it as closed.
    opened_ = true;
    ShowOpened();
    // Fetched anew, since a pointer taken before the wait could outlive the registry's list.
    if (const ShortCutData* data = Data()) {
        if (platform::GameObject* after = data->afterEffect.Get()) after->SetActive(true);
        if (platform::GameObject* effect = data->breakEffect.Get()) effect->SetActive(false);
    }
    breaking_ = false;
    platform::Log::Info("[Shortcuts] " + GetGameObject().Name() + " breaks open", this);
}

} // namespace game
