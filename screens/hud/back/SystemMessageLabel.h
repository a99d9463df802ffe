#pragma once
// Shows localised system messages: every label's term becomes "System/" plus
// the message, or "System/Default" for an empty one. One per scene.

#include <string>
#include <vector>

#include "framework/patterns/SceneSingleton.h"
#include "platform/codec/Record.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::hud {

class SystemMessageLabel : public framework::SceneSingleton<SystemMessageLabel> {
    HF_TYPE_BODY(SystemMessageLabel)
public:
    static constexpr const char* kGroup = "System/";
    static constexpr const char* kDefaultTerm = "System/Default";

    std::vector<platform::WeakRef<platform::Localize>> labels;

    void SetMessage(const std::string& message);

protected:
    bool SurvivesSceneLoads() const override { return false; }
};
HF_TYPE(SystemMessageLabel, "Survival.UI.SystemMessageLabel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SystemMessageLabel, labels)

}  // namespace game::hud
