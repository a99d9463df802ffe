// Random trigger events, marker changes, frames and restarts over a small
// table (fixed seed): no id is both started and completed, no completion is
// ever lost, every shown tutorial is started and has a live target after an
// event, and no tutorial is shown twice without a hide between.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/game/progression/tutorial/TutorialWorld.h"

namespace tutorialtest {
namespace {

// Lets a seeded generator pick 400 steps and calls CheckInvariants after each one. Two memories
// carry the rules from step to step: everCompleted outlives a restart, because completions have
// to, while showing is cleared by it, because the new controller shows its hints afresh. Each
// check also empties the recorder, so it judges just the shows and hides since the check before.
class TutorialPropertyTest : public TutorialWorld {
protected:
    // bx is the opposite of b1, so a "b" event makes one hold and the other fail. n holds from 3
    // up, and the events send 2 and 5, one on each side.
    std::vector<TriggerConfig> triggers{Trigger("a1", "a", "1"), Trigger("a2", "a", "2"), Trigger("b1", "b", "1"),
                                        Trigger("bx", "b", "1", "!="), Trigger("n", "n", "3", ">=")};
    // Each target key serves two rows, and the later row names the earlier as its blocker: t3
    // names t1, t5 names t2 and t6 names t4. t4 and t5 also have a delay, which gives the steps of
    // plain frames something to do.
    std::vector<TutorialConfig> tutorials{
        Tutorial("t1", "K1", "a1", "b1"),          Tutorial("t2", "K2", "a2", "n", "bx"),
        Tutorial("t3", "K1", "b1", "a2", "", "t1"), Tutorial("t4", "K3", "a1,b1", "n", "", "", 0.5f),
        Tutorial("t5", "K2", "bx", "a2", "", "t2", 1.0f), Tutorial("t6", "K3", "n", "a1", "bx", "t4")};

    // Acts like a new launch on the same preferences: nothing saved is cleared, so the new models
    // load what the old ones stored.
    void Restart() {
        if (auto* old = platform::GameObject::Find("Tutorial")) platform::Destroy(*old);
        Step();
        showing.clear();
        StartTutorial(triggers, tutorials);
    }

    // With afterEvent set, each shown tutorial must also have a live target. Plain frames and
    // restarts skip that check, since no event was sent just before.
    void CheckInvariants(const std::string& step, bool afterEvent) {
        const auto& active = Active();
        const auto& completed = Completed();
        for (const std::string& id : active) {
            EXPECT_EQ(std::count(completed.begin(), completed.end(), id), 0) << step << ": " << id << " in both";
        }
        for (const std::string& id : everCompleted) {
            EXPECT_NE(std::find(completed.begin(), completed.end(), id), completed.end()) << step << ": " << id << " lost";
        }
        // Added after the loop above, so that loop compares the list with completions seen at
        // earlier checks.
        everCompleted.insert(completed.begin(), completed.end());
        for (const auto* t : controller->Shown()) {
            EXPECT_NE(std::find(active.begin(), active.end(), t->Id()), active.end()) << step << ": " << t->Id();
            if (afterEvent) {
                EXPECT_TRUE(references->IsAvailable(t->TutorialTarget())) << step << ": " << t->Id();
            }
        }
        for (const std::string& entry : Take()) {
            const bool show = entry.starts_with("show ");
            // "show " and "hide " are both five characters long, so "hide t3" gives "t3" either
            // way.
            const std::string id = entry.substr(5);
            if (show) {
                // An id not seen before is created here as false, so its first show passes.
                EXPECT_FALSE(showing[id]) << step << ": " << id << " shown twice";
            }
            showing[id] = show;
        }
    }

    std::map<std::string, bool> showing;
    std::set<std::string> everCompleted;
};

TEST_F(TutorialPropertyTest, RandomRunsKeepTheTutorialsConsistent) {
    std::mt19937 random(20270101);
    StartTutorial(triggers, tutorials);
    const std::vector<std::string> keys{"K1", "K2", "K3"};
    // Holds at most one marker per key. An entry is erased as soon as its marker is destroyed or
    // renamed, and a restart leaves the map alone because the markers are objects of their own.
    std::map<std::string, game::general::ReferenceUIComponent*> markers;
    const std::vector<std::pair<std::string, std::string>> events{{"a", "1"}, {"a", "2"}, {"b", "1"}, {"b", "0"},
                                                                   {"n", "2"}, {"n", "5"}, {"", ""}};
    for (int i = 0; i < 400; ++i) {
        const std::string step = "step " + std::to_string(i);
        // Of six equal chances, two fire an event, one changes a marker, two run frames and one
        // restarts.
        switch (random() % 6) {
            case 0:
            case 1: {
                const auto& [type, value] = events[random() % events.size()];
                Fire(type, value);
                CheckInvariants(step + " event " + type + "=" + value, true);
                break;
            }
            case 2: {
                const std::string& key = keys[random() % keys.size()];
                if (auto found = markers.find(key); found != markers.end() && found->second) {
                    if (random() % 2) {
                        platform::Destroy(found->second->GetGameObject());
                    } else {
                        found->second->SetKeyById("Elsewhere");
                    }
                    markers.erase(found);
                    Step();
                } else {
                    markers[key] = &Marker(key, "Target" + key);
                }
                Reevaluate();
                CheckInvariants(step + " marker " + key, true);
                break;
            }
            case 3:
            case 4:
                Step(static_cast<int>(random() % 20));
                CheckInvariants(step + " frames", false);
                break;
            default:
                Restart();
                CheckInvariants(step + " restart", false);
                break;
        }
    }
    // Without a single completion the check for lost ones would pass without testing anything.
    EXPECT_FALSE(everCompleted.empty()) << "the run reached completions";
}

}  // namespace
}  // namespace tutorialtest
