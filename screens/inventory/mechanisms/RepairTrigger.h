#pragma once
// Opens the scene's repair window for its repair blueprint, for the object it
// sits on, under its own title. A scene without a repair window warns once, at
// start, and the trigger stays idle. A trigger placed without a unique name
// makes one when it wakes, so no two of a scene share an empty name.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::inventory {

class ObjectRepairWindow;

class RepairTrigger : public platform::Behaviour {
    HF_TYPE_BODY(RepairTrigger)
public:
    static constexpr const char* kNoWindowWarning = "No Repair window set, yet there's a Repair object in the scene";

    static constexpr const char* kDefaultTitleTerm = "Repair_Popup/Title";

    std::int32_t blueprintId = 0;
    std::string uniqueName;
    // The window's title while it repairs this object.
    std::string titleTerm = kDefaultTitleTerm;

    // Cuts the object's name at its first blank and names the trigger after
    // the object's instance id.
    void MakeUniqueName();

    // Shows the window for the target (an IRepairTarget on this object); false when idle.
    bool Show(platform::Behaviour& target);
    void Hide();
    ObjectRepairWindow* Window() const { return window_.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::WeakRef<ObjectRepairWindow> window_;
};
HF_TYPE(RepairTrigger, "Survival.Repair.RepairTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RepairTrigger, blueprintId, uniqueName, titleTerm)

}  // namespace game::inventory
