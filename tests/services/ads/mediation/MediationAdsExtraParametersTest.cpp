// The extra parameter the mediation SDK gets before it starts: the configured
// ad units of the running platform, set only while the ads service is Null.

#include <gtest/gtest.h>

#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/ads/controllers/MediationAdsExtraParametersController.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "tests/services/ads/mediation/MediationTestSupport.h"

namespace services::testing {
namespace {

// Lifts SetState to public, so a test can put the service in a state directly instead of running a
// whole start.
class StatefulAds : public AdvertisementManager {
public:
    using Service::SetState;
};

class MediationAdsExtraParametersTest : public MediationTest {
protected:
    // The platform is chosen before the settings are injected; Android has an entry in the test
    // settings, the iPhone player has none.
    void UseMediation(const MediationAdsSettings* settings, bool platformKnown = true) {
        auto behaviour = std::make_unique<MediationAdsBehaviour>(sdk);
        behaviour->SetSettingsPlatform(platformKnown ? platform::RuntimePlatform::Android
                                                     : platform::RuntimePlatform::IPhonePlayer);
        behaviour->InjectSettings(settings);
        ads.SetBehaviour(std::move(behaviour));
    }

    // Shared with the behaviour, so the test can still read the parameter after the manager has
    // taken the behaviour over.
    std::shared_ptr<Sdk> sdk = std::make_shared<Sdk>();
    StatefulAds ads;
    MediationAdsExtraParametersController controller;
};

TEST_F(MediationAdsExtraParametersTest, TheUnitIdsOfThePlacementLookupAreJoinedInEntryOrder) {
    // The extra entry reuses the id "rw", already served by the first entry. The expected text
    // ends in a second "rw", so ids are joined entry by entry and duplicates stay.
    const MediationAdsSettings settings = MakeSettings({{{"Again"}, MakeUnit("rw", MediationAdFormat::Rewarded)}});
    UseMediation(&settings);
    controller.Inject(&ads);
    EXPECT_EQ(sdk->ExtraParameter("disable_b2b_ad_unit_ids"), "rw,in,ao,bn,rw");
}

TEST_F(MediationAdsExtraParametersTest, NothingIsSetOnceTheServiceStartedOrForAnotherBehaviour) {
    const MediationAdsSettings settings = MakeSettings();
    UseMediation(&settings);
    // The state changes before Inject, which is when the controller looks at it; the parameter
    // therefore stays unset and reads as an empty string.
    ads.SetState(ServiceState::Initialization);
    controller.Inject(&ads);
    EXPECT_EQ(sdk->ExtraParameter("disable_b2b_ad_unit_ids"), "");

    // This service keeps its initial state, so here it is the kind of behaviour alone that stops
    // the parameter from being set.
    StatefulAds dummy;
    dummy.SetBehaviour(std::make_unique<DummyAdvertiseBehaviour>());
    MediationAdsExtraParametersController other;
    other.Inject(&dummy);
    EXPECT_EQ(sdk->ExtraParameter("disable_b2b_ad_unit_ids"), "");
}

TEST_F(MediationAdsExtraParametersTest, NoSettingsForTheRunningPlatformIsTheSettingsError) {
    ExpectError("Settings not found with app platform");
    const MediationAdsSettings settings = MakeSettings();
    UseMediation(&settings, false);
    EXPECT_THROW(controller.Inject(&ads), platform::ArgumentError);
}

}  // namespace
}  // namespace services::testing
