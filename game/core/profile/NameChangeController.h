#pragma once
// The rules of the player's display name: what a new name must be, the
// cooldown between two changes, and the events the name popup and the
// profile views follow. The one source of the name is GetName.
//
// A valid name has no white space, comma or other non-word character (word
// characters are letters, digits, combining marks and "_", see
// platform/runtime/Unicode.h for the scripts known), has a length in UTF-16
// units within the limits, and differs from the current name.
//
// A change stores the cooldown's end with the name in one write of the record,
// so a process killed right after a change still refuses the next one.

#include <string>
#include <string_view>

#include "game/core/profile/NameChangeModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/time/TimeService.h"

namespace game {

class NameChangeController : public services::ServiceAwareSceneController<NameChangeModel>,
                             public services::IInjectHandler<services::TimeService> {
    HF_TYPE_BODY(NameChangeController)
public:
    // Whether the text holds a white space, a comma or a non-word character.
    static bool HasForbiddenCharacter(std::string_view text);

    std::string GetName();
    bool IsValidName(std::string_view text);
    void TryChangeName(const std::string& text);
    bool CanChangeName() const;
    platform::TimeSpan GetCooldownRemaining() const;

    void OpenWindow() { OpenRequested.Invoke(); }
    void BeginEdit() { EditRequested.Invoke(); }

    void AddNameChanged(platform::Delegate<void(const std::string&)> handler) { NameChanged.Add(handler); }
    void RemoveNameChanged(const platform::Delegate<void(const std::string&)>& handler) { NameChanged.Remove(handler); }
    void AddCanChangeNameChanged(platform::Delegate<void(bool)> handler) { CanChangeNameChanged.Add(handler); }
    void RemoveCanChangeNameChanged(const platform::Delegate<void(bool)>& handler) {
        CanChangeNameChanged.Remove(handler);
    }
    void AddOpenRequested(platform::Delegate<void()> handler) { OpenRequested.Add(handler); }
    void RemoveOpenRequested(const platform::Delegate<void()>& handler) { OpenRequested.Remove(handler); }
    void AddEditRequested(platform::Delegate<void()> handler) { EditRequested.Add(handler); }
    void RemoveEditRequested(const platform::Delegate<void()>& handler) { EditRequested.Remove(handler); }

    platform::Event<const std::string&> NameChanged{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<bool> CanChangeNameChanged{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> OpenRequested{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> EditRequested{platform::EventErrorPolicy::LogAndContinue};

    void Inject(services::TimeService* service) override { time_ = service; }
    using services::ServiceAwareSceneController<NameChangeModel>::Inject;
    void Initialize() override;
    // Publishes a change of CanChangeName.
    void Update() override;

private:
    services::TimeService* time_ = nullptr;
    bool canChange_ = false;
};
HF_TYPE(NameChangeController, "Survival.UI.NameChange.NameChangeController",
        HF_BASES(services::ServiceAwareSceneController<NameChangeModel>,
                 services::IInjectHandler<services::TimeService>),
        .module = "Game")

}  // namespace game
