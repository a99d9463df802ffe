#pragma once
// The scene's holder of HUD objects other code looks for; for now only the
// quest counter (which a scene may lack). One current holder: the last to
// wake while it lives.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HudHolder : public platform::Behaviour {
    HF_TYPE_BODY(HudHolder)
public:
    platform::WeakRef<platform::GameObject> questCounter;

    // None without a live holder.
    static HudHolder* Instance();
    // Null when unset or destroyed.
    platform::GameObject* QuestCounter() const { return questCounter.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(HudHolder, "Survival.UI.HudHolder", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HudHolder, questCounter)

} // namespace game
