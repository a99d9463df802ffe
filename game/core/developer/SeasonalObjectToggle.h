#pragma once
// A seasonal decoration: when it starts it shows its target (authored hidden)
// from 31 October to 6 November of the device's local date, and logs the
// month and the day.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class SeasonalObjectToggle : public platform::Behaviour {
    HF_TYPE_BODY(SeasonalObjectToggle)
public:
    platform::WeakRef<platform::GameObject> target;

    static bool IsInSeason(const platform::DateTime& date);

protected:
    void Start() override;
};
HF_TYPE(SeasonalObjectToggle, "Developer.SeasonalObjectToggle", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SeasonalObjectToggle, target)

} // namespace game
