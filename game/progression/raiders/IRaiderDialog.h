#pragma once
// The raiders' dialog as the story line sees it: a title and a text (both
// localisation keys) with an OK button, or with the agree button that accepts
// the raiders' job. The window of a later layer serves it while it lives.

#include <string>

#include "platform/engine/Engine.h"

namespace game {

class IRaiderDialog {
public:
    virtual void Show(const std::string& titleKey, const std::string& descriptionKey, bool isAgree) = 0;

    static IRaiderDialog* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IRaiderDialog>() : nullptr;
    }
    static void Serve(IRaiderDialog* dialog) { platform::Engine::Current().SetInstance<IRaiderDialog>(dialog); }

protected:
    ~IRaiderDialog() = default;
};

}  // namespace game
