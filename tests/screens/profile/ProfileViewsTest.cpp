// The profile panel's views driven through their UI events: the sign-in
// panel follows its service's readiness and turns a notice into a bool, the
// avatar is filled only for a signed-in player, and the name field keeps 1
// to 12 letters or digits and shows why it refuses anything else.

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "screens/profile/AuthenticationView.h"
#include "screens/profile/PlayerAvatarView.h"
#include "screens/profile/PlayerNameInputView.h"
#include "services/core/ServicesManager.h"
#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/PlayerDataService.h"
#include "services/device/PlayerNameComponent.h"
#include "services/device/ProviderAuthenticationBehaviours.h"

namespace ui {
namespace {

using services::Result;
using services::ServiceState;

// A sign-in whose readiness and notices the test decides.
class ScriptedSignIn : public services::IAuthenticationBehaviour {
public:
    // Read when Initialize is called, so a test can change it between two calls and let the same
    // service fail first and then succeed.
    bool ready = true;
    // One entry per Connect call, in order, so tests can check both how often a sign-in was asked
    // for and with which interactivity.
    std::vector<services::SignInInteractivity> connects;
    int State() const override { return 0; }
    bool IsAuthenticated() const override { return false; }
    // Hands out the event the test itself raises: invoking changed acts as a notice from the
    // sign-in provider.
    platform::Event<const std::optional<Result>&>& OnStateChanged() override { return changed; }
    void Inject(services::ServicesManager&) override {}
    // This and the other tasks are already completed when returned, so the service finishes within
    // the call and no frames need stepping.
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(ready); }
    platform::Task<services::ValueResult<services::PlayerIdentity>> GetPlayer() override {
        return platform::Task<services::ValueResult<services::PlayerIdentity>>::FromResult(
            services::ValueResult<services::PlayerIdentity>::Fail("none"));
    }
    // Records the request and then succeeds, whatever the interactivity. GetPlayer still fails, so
    // no identity is ever supplied.
    platform::Task<services::ValueResult<bool>> Connect(services::SignInInteractivity interactivity) override {
        connects.push_back(interactivity);
        return platform::Task<services::ValueResult<bool>>::FromResult(services::ValueResult<bool>::Succeed(true));
    }
    void Disconnect() override {}
    platform::Event<const std::optional<Result>&> changed;
};

// Holds a real AuthenticationService over the scripted sign-in, so the views are tested against
// the service's own states and only the provider is replaced.
class ProfileViewsTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so log exists before capture_
    // starts writing to it, and capture_ is destroyed before log is.
    ProfileViewsTest() : capture_(log, true) {
        auto owned = std::make_unique<ScriptedSignIn>();
        // The raw pointer is taken before ownership moves to the service. It stays usable only as
        // long as the service keeps this behaviour.
        signIn = owned.get();
        service.SetBehaviour(std::move(owned));
    }

    // A panel over a hidden child, with its two buttons.
    AuthenticationView& MakeSignInPanel(AuthenticationController* bound) {
        auto& object = platform::GameObject::Create("SignIn");
        auto& panel = platform::GameObject::Create("Panel");
        // The view sits on the parent and shows or hides the child, so hiding the panel does not
        // switch off the view that has to show it again.
        panel.GetTransform().SetParent(&object.GetTransform());
        close = &platform::GameObject::Create("Close").AddComponent<platform::Button>();
        signInButton = &platform::GameObject::Create("SignInButton").AddComponent<platform::Button>();
        auto& view = object.AddComponent<AuthenticationView>();
        // References and controller are set before Initialize and Subscribe, which work with them.
        // With a null bound the controller is never set.
        view.targetObject = &panel;
        view.closeButton = close;
        view.signInButton = signInButton;
        if (bound) view.SetController(bound);
        view.Initialize();
        view.Subscribe();
        return view;
    }

    // Declared first and so destroyed last, after the service and the log that the tests use
    // alongside it.
    platform::Engine engine;
    platform::MemoryLogSink log;
    services::AuthenticationService service;
    ScriptedSignIn* signIn = nullptr;
    platform::Button* close = nullptr;
    platform::Button* signInButton = nullptr;

private:
    platform::ScopedLogSink capture_;
};

TEST_F(ProfileViewsTest, WithoutAControllerTheSignInPanelStaysHiddenAndItsButtonDoesNothing) {
    AuthenticationView& view = MakeSignInPanel(nullptr);
    EXPECT_FALSE(view.IsActive());
    // Invoking onClick reaches the listeners even though the panel is hidden, so the empty list
    // shows that the view itself ignores the press without a controller.
    signInButton->onClick.Invoke();
    EXPECT_TRUE(signIn->connects.empty());
}

TEST_F(ProfileViewsTest, TheSignInPanelFollowsTheServiceAndSignsInOnce) {
    AuthenticationController controller;
    // The controller gets its service before the view is bound to it, so the view can read the
    // state Null when it initialises.
    controller.Inject(&service);
    AuthenticationView& view = MakeSignInPanel(&controller);
    EXPECT_FALSE(view.IsActive()) << "Null: not ready";

    struct Case {
        bool ready;
        bool shown;
    };
    // Failure comes first: the panel must stay hidden then, and the same service must still be
    // able to reach Success and show it on the second round.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.ready ? "Success" : "Failed");
        signIn->ready = c.ready;
        auto init = service.Initialize();
        ASSERT_TRUE(init.IsCompleted());
        EXPECT_EQ(service.State(), c.ready ? ServiceState::Success : ServiceState::Failed);
        EXPECT_EQ(view.IsActive(), c.shown);
    }
    signInButton->onClick.Invoke();
    // Comparing the whole list checks two things at once: there was exactly one request, and it
    // was CanPromptOnce.
    EXPECT_EQ(signIn->connects, std::vector<services::SignInInteractivity>{services::SignInInteractivity::CanPromptOnce});
    close->onClick.Invoke();
    EXPECT_FALSE(view.IsActive());
    view.Unsubscribe();
    // Pressed again after Unsubscribe. The size stays at 1 because the view has let go of the
    // button, not because the panel is closed.
    signInButton->onClick.Invoke();
    EXPECT_EQ(signIn->connects.size(), 1u);
}

TEST_F(ProfileViewsTest, ASignInNoticeBecomesTrueOnlyWithASuccessfulResult) {
    AuthenticationController controller;
    controller.Inject(&service);
    std::vector<bool> heard;
    auto connection = controller.OnConnectStateChanged().Connect([&](bool v) { heard.push_back(v); });
    // A notice without a result counts as not connected, like a failed one. Both are heard, so two
    // equal values in a row are not merged into one.
    signIn->changed.Invoke(std::nullopt);
    signIn->changed.Invoke(Result(false, "declined"));
    signIn->changed.Invoke(Result(true, ""));
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
}

TEST_F(ProfileViewsTest, TheAvatarIsFilledOnlyForASignedInPlayer) {
    // The player data is static and outlives a single test, so it is reset before the avatar is
    // judged.
    services::PlayerDataService::ResetCurrent();
    struct Case {
        const char* name;
        bool controller;
        bool authorized;
        bool enabled;
    };
    // The first case is signed in yet stays off, which shows that the view needs its controller.
    // Only the last one may change the image.
    const Case cases[] = {
        {"no controller", false, true, false},
        {"signed out: as authored", true, false, false},
        {"signed in, no avatar: enabled with no picture", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services::AuthenticationManagerService manager;
        manager.SetBehaviour(std::make_unique<services::AltStoreAuthenticationBehaviour>());
        // Set before the view initialises, since the view takes the sign-in state at that point
        // and no later notice is sent.
        manager.Behaviour()->SetIsAuthorized(c.authorized);
        PlayerDataController controller;
        controller.Inject(&manager);
        auto& object = platform::GameObject::Create("Avatar");
        auto& image = object.AddComponent<platform::Image>();
        // Starts disabled, so an enabled image at the end can only be the view's doing, and "as
        // authored" means still off.
        image.SetEnabled(false);
        auto& view = object.AddComponent<PlayerAvatarView>();
        view.image = &image;
        if (c.controller) view.SetController(&controller);
        view.Initialize();
        EXPECT_EQ(image.Enabled(), c.enabled);
        EXPECT_EQ(image.overrideSprite, nullptr);
    }
}

TEST_F(ProfileViewsTest, TheNameFieldKeepsLettersAndDigitsUpToTwelve) {
    platform::PlayerPrefs::DeleteAll();
    services::PlayerDataService::ResetCurrent();  // a fresh game
    auto& object = platform::GameObject::Create("Profile");
    // Kept inactive while the components are added, so they wake only when SetActive(true) runs,
    // with component and inputField already set. Waking earlier would find both empty.
    object.SetActive(false);
    auto& names = object.AddComponent<services::PlayerNameComponent>();
    auto& field = object.AddComponent<platform::InputField>();
    auto& view = object.AddComponent<PlayerNameInputView>();
    view.component = &names;
    view.inputField = &field;
    object.SetActive(true);
    const std::string id = services::PlayerNameComponent::GetPlayerId();
    EXPECT_EQ(field.GetText(), "Survivor_" + id) << "shown when it wakes";

    struct Case {
        const char* typed;
        std::string shown;
        const char* stored;  // null: the typed name is not kept
    };
    // The limit is 12 characters: "Abcdefghijkl" has 12 and is kept, the same with an "m" has 13
    // and is refused. The Cyrillic name of 12 letters takes 24 bytes in UTF-8 and is still kept,
    // so characters are counted, not bytes. The underscore is refused in typed names although the
    // shown name uses it before the id.
    const Case cases[] = {
        {"Rook7Wren2", "Rook7Wren2_" + id, "Rook7Wren2"},
        {"Ann Lee", PlayerNameInputView::kNotLettersOrDigits, nullptr},
        {"Abcdefghijklm", PlayerNameInputView::kTooLong, nullptr},
        {"Abcdefghijkl", "Abcdefghijkl_" + id, "Abcdefghijkl"},
        {"Ann_", PlayerNameInputView::kNotLettersOrDigits, nullptr},
        {"Ёжик2", "Ёжик2_" + id, "Ёжик2"},
        {"Ёжикёжикёжик", "Ёжикёжикёжик_" + id, "Ёжикёжикёжик"},
        {"", "Survivor_" + id, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset for every case, because a kept name would otherwise leak into the next: "Ann_"
        // follows "Abcdefghijkl" and expects no custom name at all.
        services::PlayerNameComponent::SetCustomName("");
        field.ActivateInputField();
        field.SetText(c.typed);
        // Ending the edit is what makes the view judge the text. The field then shows either the
        // full name with the id or the reason for the refusal.
        field.DeactivateInputField();
        EXPECT_EQ(field.GetText(), c.shown);
        EXPECT_EQ(services::PlayerNameComponent::HasCustomName(), c.stored != nullptr);
        if (c.stored) {
            EXPECT_EQ(services::PlayerNameComponent::GetCustomName(), c.stored);
        }
    }
    // Disabled, the view neither takes edits nor follows the name.
    view.SetEnabled(false);
    // "Later" is a valid name of five letters and the last case left none stored, so a stored name
    // here would mean the disabled view still listens.
    field.ActivateInputField();
    field.SetText("Later");
    field.DeactivateInputField();
    EXPECT_FALSE(services::PlayerNameComponent::HasCustomName());
}

}  // namespace
}  // namespace ui
