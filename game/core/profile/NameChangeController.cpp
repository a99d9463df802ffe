#include "game/core/profile/NameChangeController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/NameChangeResultEvent.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace game {

bool NameChangeController::HasForbiddenCharacter(std::string_view text) {
    for (const char32_t c : platform::DecodeUtf8(text))
        if (c == U',' || platform::IsWhiteSpace(c) || !platform::IsWordCharacter(c)) return true;
    return false;
}

std::string NameChangeController::GetName() {
    NameChangeModel* model = GetModel();
    return model ? model->GetPlayerName() : std::string();
}

bool NameChangeController::IsValidName(std::string_view text) {
    const NameChangeModel* model = GetModel();
    if (!model || HasForbiddenCharacter(text)) return false;
    const auto length = static_cast<std::int64_t>(platform::Utf16Length(text));
    if (length < model->Limits().MinLength || length > model->Limits().MaxLength) return false;
    return text != GetName();
}

void NameChangeController::TryChangeName(const std::string& text) {
    NameChangeModel* model = GetModel();
    if (!model || !IsValidName(text)) {
        platform::Log::Info("NameChangeResultEvent Success: false", this);
        if (GetEventManager()) GetEventManager()->Publish(NameChangeResultEvent(false));
        return;
    }
    // The cooldown first, so that the one write below stores both.
    const platform::DateTime now = time_ ? time_->CurrentTime() : services::TimeService::UtcNow();
    model->SetCooldownEnd(now.AddTicks(model->Limits().CooldownSeconds * platform::TimeSpan::TicksPerSecond));
    model->SetPlayerName(text);
    platform::Log::Info("NameChangeResultEvent Success: true", this);
    if (GetEventManager()) GetEventManager()->Publish(NameChangeResultEvent(true));
    NameChanged.Invoke(text);
}

platform::TimeSpan NameChangeController::GetCooldownRemaining() const {
    const NameChangeModel* model = GetModel();
    return model ? model->GetCooldownRemaining() : platform::TimeSpan();
}

bool NameChangeController::CanChangeName() const { return GetModel() && GetCooldownRemaining().Ticks() < 1; }

void NameChangeController::Initialize() {
    ServiceAwareSceneController<NameChangeModel>::Initialize();
    NameChanged.Invoke(GetName());
}

void NameChangeController::Update() {
    const bool can = CanChangeName();
    if (can == canChange_) return;
    canChange_ = can;
    CanChangeNameChanged.Invoke(can);
}

}  // namespace game
