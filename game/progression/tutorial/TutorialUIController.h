#pragma once
// Draws the shown tutorials: on TutorialShown it takes a hint (a clone of the
// "prototype" template, pooled under this object) and lays it out on the
// tutorial's target; on TutorialHidden it hides the hint and puts it back.
//
// A hint is a child of its target, so it follows it and goes with it when
// the target is destroyed; the map and the pool hold hints weakly, and a
// destroyed hint is dropped, never handed out again. It finds the tutorial
// controller in the core's controllers manager when it starts and listens
// while enabled.

#include <map>
#include <memory>
#include <string>

#include "framework/patterns/StackPool.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::tutorial {

class TutorialController;
class TutorialView;

class TutorialUIController : public platform::Behaviour {
    HF_TYPE_BODY(TutorialUIController)
public:
    TutorialUIController();
    ~TutorialUIController() override;

    TutorialView* prototype = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTutorialShown(const std::string& tutorialId);
    void OnTutorialHidden(const std::string& tutorialId);

    // The live hint of the tutorial, or null.
    TutorialView* HintOf(const std::string& tutorialId) const;
    std::size_t IdleHints() const { return pool_ ? pool_->IdleCount() : 0; }

private:
    void Listen(bool state);
    void DropDestroyed();
    TutorialView* TakeHint();

    std::unique_ptr<framework::StackPool<platform::WeakRef<TutorialView>>> pool_;
    std::map<std::string, platform::WeakRef<TutorialView>> hints_;
    platform::WeakRef<TutorialController> controller_;
    bool listening_ = false;
};
HF_TYPE(TutorialUIController, "Patterns.Scripts.TutorialSystem.TutorialUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TutorialUIController, prototype)

}  // namespace game::tutorial
