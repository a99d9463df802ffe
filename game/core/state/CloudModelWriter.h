#pragma once
// Writes the cloud connection and the last change time (CloudModel::Persist)
// when the application is paused and when it quits: a desktop quits without
// pausing, and a phone may be killed while paused. A component beside the
// CloudModel; it joins the ApplicationEventHub when it starts and leaves it
// when destroyed.

#include "game/core/IApplicationEventHandler.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CloudModelWriter : public platform::Behaviour, public IApplicationEventHandler {
    HF_TYPE_BODY(CloudModelWriter)
public:
    void Start() override;
    void OnDestroy() override;

    void OnPause(bool pauseStatus) override;
    void OnQuit() override;
    void OnFocus(bool) override {}

private:
    void Write();
    bool registered_ = false;
};
HF_TYPE(CloudModelWriter, "Survival.CoreLogic.CloudModelWriter", HF_BASES(platform::Behaviour, IApplicationEventHandler),
        .module = "Game")

} // namespace game
