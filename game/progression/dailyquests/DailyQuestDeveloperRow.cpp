/*
 * Ties a text input and a button to the daily quest controller: each edit of the input replaces
 * the stored command, and a click runs it by name.
 */
#include "game/progression/dailyquests/DailyQuestDeveloperRow.h"

#include "game/progression/dailyquests/DailyQuestController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"

namespace game {

void DailyQuestDeveloperRow::Awake() {
    if (platform::Button* run = button.Get()) run->onClick.AddListener({this, &DailyQuestDeveloperRow::OnClick});
    if (platform::InputField* field = input.Get())
        field->onValueChanged.AddListener({this, &DailyQuestDeveloperRow::OnValueChanged});
}

void DailyQuestDeveloperRow::OnDestroy() {
    // Object and method must be the same pair that Awake added, since that pair is what identifies
    // the listener.
    if (platform::Button* run = button.Get()) run->onClick.RemoveListener({this, &DailyQuestDeveloperRow::OnClick});
    if (platform::InputField* field = input.Get())
        field->onValueChanged.RemoveListener({this, &DailyQuestDeveloperRow::OnValueChanged});
}

bool DailyQuestDeveloperRow::Run() {
    DailyQuestController* daily = platform::FindObjectOfType<DailyQuestController>(true);
    // A missing controller counts as not run and gets the same warning as an unknown name.
    const bool ran = daily && daily->RunDeveloperCommand(command_);
    if (!ran)
        platform::Log::Warning("[DailyQuestDeveloperRow] \"" + command_ + "\" is not a daily quest command here", this);
    return ran;
}

} // namespace game
