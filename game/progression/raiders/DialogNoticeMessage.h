#pragma once
// A notice that the raiders and other contacts send over the radio: a title
// and a text (localisation keys, shown translated, or as written when they
// have no translation), whether it clears the radio's earlier lines, a
// background, a radio message type, a mini type and its parameters. Showing
// it keeps the parameters given (an empty list keeps the earlier ones) and,
// while the home has a radio, hands the notice to it; without one it goes
// nowhere.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

struct DialogNoticeMessage;

// The radio's side: it serves itself while it lives.
class IRadioMessages {
public:
    virtual void AddMessage(const DialogNoticeMessage& message, bool clear, std::int32_t background,
                            std::int32_t type) = 0;

    static IRadioMessages* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IRadioMessages>() : nullptr;
    }
    static void Serve(IRadioMessages* radio) { platform::Engine::Current().SetInstance<IRadioMessages>(radio); }

protected:
    ~IRadioMessages() = default;
};

struct DialogNoticeMessage {
    std::string title;
    std::string message;
    bool clear = true;
    std::int32_t Background = 1;
    std::int32_t Type = 0;
    std::int32_t MiniType = 0;
    std::vector<std::string> parameters;

    std::string TitleText() const { return Shown(title); }
    std::string MessageText() const { return Shown(message); }
    void Show(const std::vector<std::string>& given = {});

private:
    static std::string Shown(const std::string& key);
};

}  // namespace game
