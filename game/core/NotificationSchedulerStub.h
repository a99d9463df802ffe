#pragma once
// Stands where the device's local notifications would be: every operation does
// nothing. The first instance to wake keeps the place; later ones destroy
// their objects.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NotificationSchedulerStub : public platform::Behaviour {
    HF_TYPE_BODY(NotificationSchedulerStub)
public:
    ~NotificationSchedulerStub() override;
    static NotificationSchedulerStub* Instance();
    void Schedule(std::int32_t, std::int32_t, const std::string&, const std::string&, bool) {}
    void CancelAll() {}
    void Cancel(std::int32_t) {}
    void Awake() override;
};
HF_TYPE(NotificationSchedulerStub, "Survival.CoreLogic.NotificationSchedulerStub", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
