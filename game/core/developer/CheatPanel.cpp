/*
 * Carries a cheat from a row's widgets to the controller that applies it. Awake wires the button
 * and the input, edits land in valueText_, and Execute switches on the row's type, parses the text
 * where the kind needs one and calls the matching controller. A missing game manager throws, while
 * the battle pass and the offers are looked up on each run and may be absent.
 */
#include "game/core/developer/CheatPanel.h"

#include "game/core/developer/ExceptionPopup.h"
#include "game/core/developer/IOfferDebugHooks.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/IBattlePassRewards.h"
#include "framework/controllers/ControllersManager.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"

namespace game {

// The 64-bit attempt only chooses the error: "12" returns 12, "3000000000" fits 64 bits but not 32
// and throws OverflowError, and "abc" fits neither and throws FormatError.
std::int32_t ParseCheatNumber(const std::string& text) {
    std::int32_t value = 0;
    if (platform::TryParseInt(text, value)) return value;
    std::int64_t wide = 0;
    if (platform::TryParseInt64(text, wide)) throw platform::OverflowError("Value was either too large or too small for an Int32: \"" + text + "\"");
    throw platform::FormatError("The input string \"" + text + "\" was not in a correct format.");
}

namespace {

// Throws instead of returning null, so callers can chain straight into a controller.
GameManager& Manager() {
    GameManager* manager = GameManager::Instance();
    if (!manager) throw platform::InvalidOperationError("No game manager for the cheat");
    return *manager;
}

// The battle pass of the running core; null when none is registered.
IBattlePassRewards* BattlePass() {
    // No core, or a core without a controllers manager, gives null just as an empty result does.
    // When several are registered, the first one found is used.
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    if (!controllers) return nullptr;
    const std::vector<IBattlePassRewards*> found = controllers->GetAll<IBattlePassRewards>();
    return found.empty() ? nullptr : found.front();
}

// The offers controller of the running core; null when none is registered.
IOfferDebugHooks* Offers() {
    // Follows the same steps as BattlePass. Nothing is cached, so a controller registered later is
    // found on the next run.
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    framework::ControllersManager* controllers = core ? core->GetControllersManager() : nullptr;
    if (!controllers) return nullptr;
    const std::vector<IOfferDebugHooks*> found = controllers->GetAll<IOfferDebugHooks>();
    return found.empty() ? nullptr : found.front();
}

// Without a popup instance the error is dropped and the cheat simply ends.
void ShowError(ExceptionPopupType type) {
    if (ExceptionPopup* popup = ExceptionPopup::Instance()) popup->Show(type);
}

}  // namespace

void CheatPanel::Awake() {
    // Each widget is optional: a row without an input still gets its label and a working button.
    if (platform::Text* text = label.Get()) text->SetText(std::string(CheatTypeName(type)));
    if (platform::Button* run = button.Get()) run->onClick.AddListener({this, &CheatPanel::Execute});
    if (platform::InputField* field = input.Get()) field->onValueChanged.AddListener({this, &CheatPanel::OnValueChanged});
}

void CheatPanel::OnDestroy() {
    // Must name the same object and method pairs as Awake, so that a widget outliving this row no
    // longer calls into it.
    if (platform::Button* run = button.Get()) run->onClick.RemoveListener({this, &CheatPanel::Execute});
    if (platform::InputField* field = input.Get())
        field->onValueChanged.RemoveListener({this, &CheatPanel::OnValueChanged});
}

// Handles the four offer kinds that Execute sends here; the name serves only the log line.
void CheatPanel::RunOfferCheat(const std::string& name) {
    IOfferDebugHooks* offers = Offers();
    if (!offers) {
        platform::Log::Info(kTag + name + " \"" + valueText_ + "\": no offers controller, nothing changes", this);
        // ReloadAllOffers matches neither test, so without a controller that kind only logs.
        if (type == CheatType::ShowOffer || type == CheatType::ReloadOffer) ShowError(ExceptionPopupType::OfferNotFound);
        if (type == CheatType::ShowAvailableOffer) ShowError(ExceptionPopupType::AvailableOfferNotFound);
        return;
    }
    switch (type) {
        case CheatType::ShowOffer:
            // Parsing happens before the call, so a text that is no integer throws with the panel
            // still open. The root is hidden only once the controller reports the offer as shown.
            if (offers->DebugShowOffer(ParseCheatNumber(valueText_)))
                GetTransform().Root().GetGameObject().SetActive(false);
            else
                ShowError(ExceptionPopupType::OfferNotFound);
            return;
        case CheatType::ReloadOffer:
            if (!offers->DebugReloadOffer(ParseCheatNumber(valueText_))) ShowError(ExceptionPopupType::OfferNotFound);
            return;
        case CheatType::ReloadAllOffers:
            offers->DebugResetAllOffers();
            return;
        case CheatType::ShowAvailableOffer:
            // Takes no id, so the value text is not parsed and cannot cause an error here.
            if (offers->DebugShowAvailableOffer())
                GetTransform().Root().GetGameObject().SetActive(false);
            else
                ShowError(ExceptionPopupType::AvailableOfferNotFound);
            return;
        default:
            return;
    }
}

// Keeps the latest edit for the reanimator, gold and offer kinds; experience and the battle-pass
// amounts read the field itself through InputText.
void CheatPanel::OnValueChanged(std::string text) { valueText_ = std::move(text); }

// Reads the field at the moment of the call; a row without one yields an empty text.
std::string CheatPanel::InputText() const {
    const platform::InputField* field = input.Get();
    return field ? field->GetText() : std::string();
}

void CheatPanel::Execute() {
    const std::string name(CheatTypeName(type));
    switch (type) {
        case CheatType::Experience:
            Manager().Experience().AddExperience(ParseCheatNumber(InputText()));
            return;
        case CheatType::Reanimator:
            Manager().Currency().AddReanimators(ParseCheatNumber(valueText_), kSource);
            return;
        case CheatType::Gold:
            Manager().Currency().AddGold(ParseCheatNumber(valueText_), kSource);
            return;
        // These kinds return here so that they do not reach the throw at the end.
        case CheatType::Mail:
        case CheatType::EndCurrentBattlePass:
        case CheatType::ResetBattlePassConfigs:
            return;
        case CheatType::Location:
            throw platform::NotImplementedError(valueText_);
        case CheatType::LvlUP: {
            GameManagerExperienceController& experience = Manager().Experience();
            // Works from the current level and ignores the input: at level 7 it asks for level 8.
            experience.SetLevel(experience.Level() + 1, true);
            return;
        }
        case CheatType::ShowOffer:
        case CheatType::ReloadOffer:
        case CheatType::ReloadAllOffers:
        case CheatType::ShowAvailableOffer:
            RunOfferCheat(name);
            return;
        case CheatType::AddBattlePassLevel:
        case CheatType::AddBattlePassExperience: {
            std::int32_t amount = 0;
            // Unlike ParseCheatNumber, a text that is no 32-bit integer ends the cheat quietly,
            // with neither an exception nor a log line.
            if (!platform::TryParseInt(InputText(), amount)) return;
            IBattlePassRewards* pass = BattlePass();
            if (!pass) {
                platform::Log::Info(kTag + name + " " + std::to_string(amount) +
                                        ": no battle-pass controller, nothing changes",
                                    this);
                return;
            }
            if (type == CheatType::AddBattlePassLevel)
                pass->AddLevels(amount);
            else
                pass->AddExperience(amount);
            return;
        }
        case CheatType::None:
            break;
    }
    // Reached by None and by a stored number outside the enum, since the other kinds return or
    // throw above. The message ends with that number, -1 for None.
    throw platform::ArgumentError("Specified argument was out of the range of valid values. (Parameter 'type') " +
                                  std::to_string(static_cast<int>(type)));
}

} // namespace game
