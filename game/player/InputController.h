#pragma once
// Turns the attack action and the use action into the character's attack and
// interaction: a press adds a per-frame handler, a release removes it, and
// every frame runs what is held. Holding attack retries the attack decision
// each frame and the release sends one last decision with the flag off;
// holding use repeats the interaction request, never while the stick moves.
//
// Scene fields: "assets" (names of input-action settings enabled when the
// controller is injected), "triggerReference", "attackReference".

#include <functional>
#include <string>
#include <vector>

#include "framework/controllers/ModellessController.h"
#include "platform/codec/Record.h"
#include "platform/input/InputActionReference.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
struct CallbackContext;
class InputAction;
}

namespace game {

class InputController : public framework::ModellessSceneController {
    HF_TYPE_BODY(InputController)
public:
    ~InputController() override;

    std::vector<std::string> assets;
    platform::InputActionReference triggerReference;
    platform::InputActionReference attackReference;

    const platform::InputActionReference& TriggerReference() const { return triggerReference; }
    // How many handlers are held this frame.
    std::size_t HeldCount() const { return held_.size(); }

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    enum class Held { Attack, Interact };
    void StartAttackHandler(platform::CallbackContext& context);
    void StopAttackHandler(platform::CallbackContext& context);
    void TriggerStarted(platform::CallbackContext& context);
    void TriggerCanceled(platform::CallbackContext& context);
    void AttackHeld();
    void Interact();
    void AddHeld(Held handler);
    void RemoveHeld(Held handler);
    static platform::InputAction* Resolve(const platform::InputActionReference& reference);
    static bool IsSet(const platform::InputActionReference& reference);

    std::vector<Held> held_;
};
HF_TYPE(InputController, "Survival.Input.InputController", HF_BASES(framework::ModellessSceneController),
        .module = "Game")
HF_RECORD(InputController, assets, triggerReference, attackReference)

} // namespace game
