#pragma once
// A row of the developer canvas for the daily quests: the name of one of the
// controller's developer commands ("Force Refresh", "First Available Collect
// Reward", ...) typed into its input, run by its button. The canvas removes
// itself from a player's run, and the controller refuses the commands there
// as well.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"

namespace game {

class DailyQuestDeveloperRow : public platform::Behaviour {
    HF_TYPE_BODY(DailyQuestDeveloperRow)
public:
    platform::WeakRef<platform::InputField> input;
    platform::WeakRef<platform::Button> button;

    // The button's action: false (logged) for a name the controller does not run.
    bool Run();
    const std::string& Command() const { return command_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(std::string text) { command_ = std::move(text); }
    void OnClick() { Run(); }

    std::string command_;
};
HF_TYPE(DailyQuestDeveloperRow, "Developer.DailyQuestDeveloperRow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyQuestDeveloperRow, input, button)

} // namespace game
