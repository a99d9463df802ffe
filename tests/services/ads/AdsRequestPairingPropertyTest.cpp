#include <gtest/gtest.h>

#include <random>

#include "platform/runtime/TaskUtilities.h"

#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "tests/services/ads/AdsTestSupport.h"

namespace services::testing {
namespace {

// A scripted behaviour whose Cancel may leave the request open until it is
// finished later, as an SDK that takes its time to close an ad does.
class LazyCancelBehaviour : public ScriptedAdsBehaviour {
public:
    using ScriptedAdsBehaviour::ScriptedAdsBehaviour;
    bool lazy = false;
    platform::Task<AdRequestOutcome> Cancel(const AdPlacement& placement) override {
        if (lazy)
            return platform::Task<AdRequestOutcome>::FromResult(
                Result::Success.With(AdRequestResult(placement.Id(), AdsResult::Skipped, AdsFailedReason::Internal)));
        return ScriptedAdsBehaviour::Cancel(placement);
    }
};

class AdsRequestPairingPropertyTest : public AdsTest {};

// Over seeded scripts of requests, cancels, finishes and target switches on a
// composite of two behaviours, a listener of the manager never hears more
// finishes than starts, and once every request has ended it has heard exactly
// one finish per start.
TEST_F(AdsRequestPairingPropertyTest, EveryRequestHeardIsFollowedByExactlyOneFinish) {
    const char* ids[] = {"A", "B", "C"};
    const CompositeBehaviourIndex indices[] = {CompositeBehaviourIndex::None, CompositeBehaviourIndex::Behaviour1,
                                               CompositeBehaviourIndex::Behaviour2,
                                               CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2};
    int totalHeard = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
        Configure({{"A"}, {"B"}, {"C"}});
        auto b1 = std::make_unique<LazyCancelBehaviour>("B1");
        auto b2 = std::make_unique<LazyCancelBehaviour>("B2");
        LazyCancelBehaviour* behaviours[] = {b1.get(), b2.get()};
        for (auto* behaviour : behaviours) {
            behaviour->lazy = pick(2) == 0;
            behaviour->initializeAnswer = pick(5) != 0;
        }
        MakeManager(std::make_unique<AdvertisementsCompositeBehaviour>(indices[pick(4)], std::move(b1), std::move(b2)));
        Initialize();

        int open = 0;
        int heard = 0;
        bool neverNegative = true;
        auto started = manager->ConnectOnRequest([&](const AdShowTiming&) {
            ++open;
            ++heard;
        });
        auto finished = manager->ConnectOnRequestFinished([&] { neverNegative = --open >= 0 && neverNegative; });

        std::vector<platform::Task<AdRequestOutcome>> tasks;
        for (int step = 0; step < 60; ++step) {
            switch (pick(4)) {
            case 0: tasks.push_back(manager->Request(ids[pick(3)])); break;
            case 1: platform::FireAndForget(manager->Cancel(ids[pick(3)]), "test"); break;
            case 2: manager->SetTarget(indices[pick(4)]); break;
            default: {
                auto* behaviour = behaviours[pick(2)];
                if (!behaviour->open.empty()) behaviour->Finish(static_cast<std::size_t>(pick(static_cast<int>(behaviour->open.size()))));
            }
            }
            ASSERT_TRUE(neverNegative);
        }
        for (auto* behaviour : behaviours)
            while (!behaviour->open.empty()) behaviour->Finish();
        for (const auto& task : tasks) EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(neverNegative);
        EXPECT_EQ(open, 0) << "heard " << heard << " starts";
        totalHeard += heard;
        manager.reset();
    }
    EXPECT_GT(totalHeard, 1000);  // the listener does hear the behaviours' requests
}

} // namespace
} // namespace services::testing
