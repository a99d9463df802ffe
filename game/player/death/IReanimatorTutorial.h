#pragma once
// What the death controller needs of the tutorial: whether the reanimator
// tutorial is complete, and its steps as they are reported. The tutorial
// serves it while it lives; without one the death popup shows after its delay.

#include <string>

#include "platform/engine/Engine.h"
#include "platform/runtime/Event.h"

namespace game {

class IReanimatorTutorial {
public:
    static constexpr const char* kCompleteStep = "ReanimatorTutorialComplete";

    static IReanimatorTutorial* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IReanimatorTutorial>() : nullptr;
    }
    static void SetCurrent(IReanimatorTutorial* tutorial) {
        platform::Engine::Current().SetInstance<IReanimatorTutorial>(tutorial);
    }

    virtual bool IsReanimatorTutorialComplete() const = 0;
    platform::Event<const std::string&> StepReached;

protected:
    ~IReanimatorTutorial() = default;
};

} // namespace game
