#pragma once
// The usable front of a loot box on a location (on the same object as its
// BoxTrigger and its trigger). The first use of a sealed box runs a progress
// bar over the box for the interaction time, in steps of `tick`; later uses,
// and a box that is no longer sealed, open the box's window at once. A use
// broken off (HideProgress) starts over next time. Closing the box's window
// ends the use too, so the same box opens again without a step away.

#include "game/locations/interactables/InteractableObject.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BoxTrigger;
class BoxUI;
namespace general {
class TriggerBase;
class TriggerRangeHandler;
}

class ContainerObject : public InteractableObject {
    HF_TYPE_BODY(ContainerObject)
public:
    static constexpr float kRangeMargin = 0.25f;
    static constexpr const char* kWidgetTemplate = "InteractionCanvas";

    // Scene settings.
    float tick = 0.05f;
    platform::Vector2 widgetPoint;

    bool Opened() const { return opened_; }
    void SetOpened(bool value) { opened_ = value; }
    bool InUse() const { return inUse_; }
    // The steps the last progress bar took.
    int FillSteps() const { return fillSteps_; }
    BoxTrigger* Box() const { return box_.Get(); }

    void Interact() override;
    void HideProgress() override;

protected:
    void Awake() override;
    void Start() override;
    // Opens the box's window (through its trigger) and notifies the use.
    void Open();
    // Takes the box (and seals it) when it was not found yet.
    void FindBox();
    void PlayerBusy(bool busy);
    void OnDestroy() override;

private:
    platform::Routine Fill();
    void OnWindowClosed();
    void StopWatchingWindow();

    platform::WeakRef<BoxTrigger> box_;
    platform::WeakRef<general::TriggerBase> trigger_;
    bool opened_ = false;
    bool inUse_ = false;
    int fillSteps_ = 0;
    platform::RoutineHandle fill_;
    platform::WeakRef<BoxUI> watchedWindow_;
};
HF_TYPE(ContainerObject, "Survival.Interactables.ContainerObject", HF_BASES(InteractableObject), .module = "Game")
HF_RECORD_DERIVED(ContainerObject, InteractableObject, tick, widgetPoint)

} // namespace game
