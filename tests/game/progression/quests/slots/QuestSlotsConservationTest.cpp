// A long seeded mix of everything that moves the quest slots on the shipped
// home: accepts, pickups, deliveries, expiries, kills, crafts, hand-ins and
// restarts. After every step each slot has moved only along the slots' own
// transitions, the raiders' counts stay within their targets, and the bag
// holds exactly what was given minus what hand-ins took (a hand-in takes its
// count, and only when the bag holds it). A restart brings every slot back as
// it was, save the one whose deadline passed while the game was off.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using game::QuestSlotStater;
using game::QuestSlotStatus;
using game::QuestSlotType;
using questtest::QuestSlotsHome;

constexpr unsigned kSeed = 127;
constexpr int kSteps = 120;
constexpr int kStepsPerRestart = 40;  // each restart costs a boot

struct SlotState {
    QuestSlotStatus status;
    std::int32_t progress;
    bool operator==(const SlotState&) const = default;
};

// The moves a slot may make within one step. Several moves can fall in one
// step: an accept with the item already in the bag goes In → TakeItem, the
// raiders' last job of a batch goes Agree → Success → In.
bool MayMove(QuestSlotStatus from, QuestSlotStatus to) {
    using S = QuestSlotStatus;
    static const std::set<std::pair<S, S>> moves = {
        {S::In, S::Agree},      {S::In, S::TakeItem},      {S::Agree, S::TakeItem}, {S::TakeItem, S::Success},
        {S::Agree, S::Success}, {S::Agree, S::In},         {S::TakeItem, S::In},    {S::Success, S::In},
        {S::Out, S::In},        {S::Success, S::Agree},
    };
    return from == to || moves.count({from, to}) > 0;
}

class QuestSlotsConservation : public QuestSlotsHome {
protected:
    std::vector<SlotState> Snapshot() const {
        std::vector<SlotState> states;
        for (const game::QuestTask& slot : Slots().Slots()) states.push_back({slot.status, slot.progress});
        return states;
    }
    // Slots of the stater in one of the statuses, in slot order.
    static std::vector<int> Find(QuestSlotStater stater, std::initializer_list<QuestSlotStatus> statuses,
                                 QuestSlotType type = QuestSlotType::Dynamic, bool anyType = true) {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(Slots().Slots().size()); ++i) {
            const game::QuestTask& slot = Slot(i);
            if (Slots().IsInert(i) || slot.stater != stater || (!anyType && slot.type != type)) continue;
            for (QuestSlotStatus s : statuses)
                if (slot.status == s) found.push_back(i);
        }
        return found;
    }
    int Pick(const std::vector<int>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    }
    void GiveCounted(std::uint32_t item, std::uint32_t count) {
        if (count == 0) return;
        Give(item, count);
        expected[item] += count;
    }
    void CheckBag(const std::string& step) {
        for (const auto& [item, count] : expected) EXPECT_EQ(InBag(item), count) << step << ": item " << item;
    }
    // renewed: the window found no open adventurer slot and made the adventurer's
    // list anew, so each of its slots starts again from the table (In or Out).
    void CheckMoves(const std::vector<SlotState>& before, const std::string& step, bool renewed) {
        const std::vector<SlotState> after = Snapshot();
        ASSERT_EQ(after.size(), before.size()) << step;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const bool anew = renewed && static_cast<int>(i) < game::Quest::kAdventurerSlots &&
                              (after[i].status == QuestSlotStatus::Out || MayMove(QuestSlotStatus::In, after[i].status));
            EXPECT_TRUE(anew || MayMove(before[i].status, after[i].status))
                << step << ": slot " << i << " moved " << static_cast<int>(before[i].status) << " -> "
                << static_cast<int>(after[i].status);
            const game::QuestTask& slot = Slot(static_cast<int>(i));
            if (slot.stater == QuestSlotStater::Raiders && slot.count > 0) {
                EXPECT_GE(slot.progress, 0) << step << ": slot " << i;
                EXPECT_LE(slot.progress, slot.count) << step << ": slot " << i;
            }
        }
    }

    void Accept(std::string& step) {
        if (rng() % 2 == 0) {
            UseWindow(step, true);
            return;
        }
        const std::vector<int> open = Find(QuestSlotStater::Raiders, {QuestSlotStatus::In});
        if (open.empty()) return;
        const int i = Pick(open);
        step = "raider job " + std::to_string(i) + " started";
        Slots().StartQuest(i);
        EXPECT_EQ(Slot(i).status, QuestSlotStatus::Agree) << step;
    }
    void Pickup(std::string& step) {
        const std::vector<int> running = Find(QuestSlotStater::Adventurer, {QuestSlotStatus::Agree});
        if (running.empty()) return;
        const int i = Pick(running);
        step = "item of slot " + std::to_string(i) + " picked up";
        GiveCounted(ItemOf(i), 1);
        EXPECT_EQ(Slot(i).status, QuestSlotStatus::TakeItem) << step;
        ++done["pickup"];
    }
    // The window hands over an item in hand, else offers a quest in the popup.
    void UseWindow(std::string& step, bool agree) {
        step = "window used";
        const std::vector<int> held = Find(QuestSlotStater::Adventurer, {QuestSlotStatus::TakeItem});
        QuestSlotsHome::UseWindow();
        if (!held.empty()) {
            step += ", delivery of slot " + std::to_string(held.front());
            EXPECT_EQ(Slot(held.front()).status, QuestSlotStatus::Success) << step;
            ++done["delivery"];
        } else if (Popup().IsShown() && agree) {
            step += ", offer accepted";
            Popup().agreeButton.Get()->onClick.Invoke();
            ++done["accept"];
        } else if (Popup().IsShown()) {
            Popup().closeButton.Get()->onClick.Invoke();
        }
    }
    void Expire(std::string& step) {
        const std::vector<int> running =
            Find(rng() % 2 ? QuestSlotStater::Adventurer : QuestSlotStater::Raiders,
                 {QuestSlotStatus::Agree, QuestSlotStatus::TakeItem});
        if (running.empty()) return;
        const int i = Pick(running);
        step = "slot " + std::to_string(i) + " expired";
        Slots().ExpireSlot(i);
        EXPECT_EQ(Slot(i).status, QuestSlotStatus::In) << step;
        EXPECT_EQ(game::PrefsStore::GetString(game::Quest::Key("QuestTime_", i)), "") << step;
        ++done["expiry"];
    }
    void Kill(std::string& step) {
        static const char* const kNames[] = {"Zikhtel", "Leaper", "Flush", "Walker"};
        const char* name = kNames[rng() % 4];
        step = std::string("a ") + name + " killed";
        Slots().OnEnemyKilled(name);
    }
    void Craft(std::string& step) {
        const std::vector<int> crafts = Find(QuestSlotStater::Raiders, {QuestSlotStatus::Agree, QuestSlotStatus::In},
                                             QuestSlotType::Craft, false);
        if (crafts.empty()) return;
        const int i = Pick(crafts);
        step = "the item of craft slot " + std::to_string(i) + " made";
        Slots().OnItemCollected(static_cast<std::uint32_t>(Slot(i).item->item));
    }
    void HandIn(std::string& step) {
        // A raider's item arriving in the bag marks the job TakeItem; both may be handed in.
        const std::vector<int> running = Find(QuestSlotStater::Raiders, {QuestSlotStatus::Agree, QuestSlotStatus::TakeItem},
                                              QuestSlotType::TakeItem, false);
        if (running.empty()) {
            const std::vector<int> open = Find(QuestSlotStater::Raiders, {QuestSlotStatus::In}, QuestSlotType::TakeItem, false);
            if (open.empty()) return;
            const int i = Pick(open);
            step = "hand-in job " + std::to_string(i) + " started";
            Slots().StartQuest(i);
            return;
        }
        const int i = Pick(running);
        const auto item = static_cast<std::uint32_t>(Slot(i).item->item);
        const auto count = static_cast<std::uint32_t>(Slot(i).count);
        GiveCounted(item, std::uniform_int_distribution<std::uint32_t>(0, count)(rng));
        const std::uint32_t held = InBag(item);
        const QuestSlotStatus status = Slot(i).status;
        step = "hand-in of slot " + std::to_string(i) + " holding " + std::to_string(held) + " of " +
               std::to_string(count);
        Slots().CompleteTakeItemQuest(i, false);
        if (held >= count) {
            expected[item] -= count;
            ++done["hand-in"];
            EXPECT_NE(Slot(i).status, QuestSlotStatus::Agree) << step;
            EXPECT_NE(Slot(i).status, QuestSlotStatus::TakeItem) << step;
        } else {
            EXPECT_EQ(Slot(i).status, status) << step << ": a short hand-in changes nothing";
            ++done["short hand-in"];
        }
    }
    // Quits (a save point) and starts again; now and then a running slot's
    // deadline passes while the game is off.
    void RestartGame(std::string& step) {
        step = "restart";
        std::vector<SlotState> before = Snapshot();
        const std::vector<int> running =
            Find(QuestSlotStater::Adventurer, {QuestSlotStatus::Agree, QuestSlotStatus::TakeItem});
        if (!running.empty() && rng() % 2) {
            const int i = Pick(running);
            step += " with slot " + std::to_string(i) + " past its deadline";
            game::PrefsStore::SetString(game::Quest::Key("QuestTime_", i),
                                        services::TimeService::UtcNow().AddDays(-1).ToString());
            before[static_cast<std::size_t>(i)].status = QuestSlotStatus::In;
        }
        game::PrefsStore::Save();
        Reboot();
        const std::vector<SlotState> after = Snapshot();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].status, before[i].status) << step << ": slot " << i;
        CheckBag(step);
    }

    std::mt19937 rng{kSeed};
    std::map<std::uint32_t, std::uint32_t> expected;
    std::map<std::string, int> done;  // what the mix did, so the seed is seen to cover it all
};

TEST_F(QuestSlotsConservation, ASeededMixMovesSlotsOnlyAlongTheirTransitionsAndLosesNoItem) {
    for (const game::QuestTask& slot : Slots().Slots())
        if (slot.item) expected[static_cast<std::uint32_t>(slot.item->item)] = InBag(static_cast<std::uint32_t>(slot.item->item));
    int restarts = 0;
    for (int n = 0; n < kSteps && !HasFatalFailure(); ++n) {
        const std::vector<SlotState> before = Snapshot();
        const bool noneOpen = Find(QuestSlotStater::Adventurer, {QuestSlotStatus::In}).empty();
        std::string step = "nothing to do";
        // Expiries are rarer than the rest, or few accepted quests would live to a delivery.
        std::discrete_distribution<int> kinds{3, 3, 3, 1, 2, 2, 3, 1};
        const int kind = kinds(rng);
        switch (kind) {
            case 0: Accept(step); break;
            case 1: Pickup(step); break;
            case 2: UseWindow(step, false); break;
            case 3: Expire(step); break;
            case 4: Kill(step); break;
            case 5: Craft(step); break;
            case 6: HandIn(step); break;
            default:
                if (n / kStepsPerRestart >= restarts) {
                    ++restarts;
                    RestartGame(step);
                    continue;
                }
                Accept(step);
        }
        step = "step " + std::to_string(n) + ", " + step;
        CheckMoves(before, step, noneOpen && step.rfind("step " + std::to_string(n) + ", window used", 0) == 0);
        CheckBag(step);
    }
    EXPECT_GE(restarts, 3);
    for (const char* kind : {"accept", "pickup", "delivery", "expiry", "hand-in", "short hand-in"})
        EXPECT_GT(done[kind], 0) << "the seed's mix holds no " << kind;
}

} // namespace
