#pragma once
// The player skipped a cutscene of the tutorial bunker (numbered from 1).

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SkipTutorialCutscene : framework::IEvent {
    HF_EVENT_BODY(SkipTutorialCutscene)
    explicit SkipTutorialCutscene(std::int32_t number = 0) : cutsceneNumber(number) {}
    std::int32_t cutsceneNumber;
};
HF_TYPE(SkipTutorialCutscene, "Survival.Tutorial.SkipTutorialCutscene", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
