// The three player gates under the services manager, driven by random
// answers, retries, free-space changes and restarts (fixed seed): the
// start-up ends exactly when every gate holds, and the stored records are
// the last answers given.

#include <memory>
#include <optional>
#include <random>

#include "platform/device/FreeSpaceProbe.h"
#include "services/core/FinallyInitializedService.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/CheckSpaceService.h"
#include "services/device/UserAgreementService.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

class StartupGatesPropertyTest : public GateTest {
protected:
    // Builds a new manager over the stored records that are already there, so calling it in the
    // middle of a round acts as a restart. It also replaces the start-up task, and later checks
    // look at the new run only.
    void Boot() {
        Start(std::string(kAgreementEntry) + "," + SpaceEntry("200") + "," + AuthenticationEntry("AltStore") +
              R"(, {"ServiceTypeName": "Services.Core.FinallyInitializedService, Services"})");
        startup_ = manager_->InitializeServices();
    }
    // Looks at the gates' states and not at the free bytes, so space that shrinks after its gate
    // has passed does not count against the start.
    bool AllHold() {
        return Get<UserAgreementService>().State() == ServiceState::Success &&
               Get<CheckSpaceService>().State() == ServiceState::Success &&
               Get<AuthenticationManagerService>().State() == ServiceState::Success;
    }

    // The test keeps this pointer to change the free space while the probe is installed. It is
    // declared before the scope object, which is built from it.
    std::shared_ptr<platform::FixedFreeSpaceProbe> probe = std::make_shared<platform::FixedFreeSpaceProbe>(0);
    platform::ScopedFreeSpaceProbe scoped{probe};
    platform::Task<void> startup_;
};

TEST_F(StartupGatesPropertyTest, TheStartEndsExactlyWhenEveryGateHolds) {
    // The standard fixes the sequence of mt19937 for a seed, and the draws use a plain remainder
    // and no distribution, so a failing round repeats on every platform.
    std::mt19937 random(134);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Cleared once a round and not at each Boot, so the last answers stay valid across the
        // restarts below.
        platform::PlayerPrefs::DeleteAll();
        std::optional<bool> lastAgreement;
        std::optional<bool> lastGuest;  // the stored choice: guest, or none after a failed sign-in
        // 600ll << 20 is 629,145,600 bytes, the amount the closing loop relies on to pass the
        // space gate.
        probe->bytes = (random() % 2) ? 600ll << 20 : 100ll << 20;
        Boot();
        for (int step = 0; step < 40 && !startup_.IsCompleted(); ++step) {
            switch (random() % 6) {
            case 0:
                // An answer is given only while the gate waits, and only then is it remembered as
                // the last one.
                if (Get<UserAgreementService>().State() == ServiceState::Initialization) {
                    lastAgreement = random() % 3 != 0;
                    Get<UserAgreementService>().SetAgreed(*lastAgreement);
                }
                break;
            case 1:
                if (Get<AuthenticationManagerService>().State() == ServiceState::Initialization) {
                    const bool guest = random() % 3 != 0;
                    Get<AuthenticationManagerService>().SetIncognito(guest);
                    lastGuest = guest;
                }
                break;
            case 2:
                probe->bytes = (random() % 2) ? 600ll << 20 : 100ll << 20;
                break;
            case 3:
                if (Get<CheckSpaceService>().State() == ServiceState::Failed) Get<CheckSpaceService>().MarkChecked();
                break;
            case 4:
                Boot();
                break;
            default:
                break;
            }
            Frames(2);
            // Compared in both directions: the start may neither end while a gate is open nor keep
            // waiting once all three hold.
            EXPECT_EQ(startup_.IsCompleted(), AllHold());
            if (lastAgreement) {
                EXPECT_EQ(Stored(UserAgreementState::kKey),
                          std::string("{\"agreed\":") + (*lastAgreement ? "true" : "false") + "}");
            }
            if (lastGuest) {
                // A sign-in over the alternative store fails and stores no choice.
                EXPECT_EQ(Stored(AuthenticationData::kKey), *lastGuest ? "{\"state\":1}" : "{\"state\":0}");
            }
        }
        // Whatever happened, a player who agrees, frees space and plays as a guest starts.
        probe->bytes = 600ll << 20;
        // Several passes are needed because a gate that was refused has to return to waiting
        // before it can be answered again. Ten passes bound the loop if one never does.
        for (int i = 0; i < 10 && !startup_.IsCompleted(); ++i) {
            if (Get<UserAgreementService>().State() == ServiceState::Initialization)
                Get<UserAgreementService>().SetAgreed(true);
            if (Get<CheckSpaceService>().State() == ServiceState::Failed) Get<CheckSpaceService>().MarkChecked();
            if (Get<AuthenticationManagerService>().State() == ServiceState::Initialization)
                Get<AuthenticationManagerService>().SetIncognito(true);
            Frames(3);
        }
        EXPECT_TRUE(startup_.IsCompleted());
        EXPECT_TRUE(AllHold());
        EXPECT_EQ(Stored(UserAgreementState::kKey), "{\"agreed\":true}");
        EXPECT_EQ(Stored(AuthenticationData::kKey), "{\"state\":1}");
    }
}

} // namespace
} // namespace services::testing
