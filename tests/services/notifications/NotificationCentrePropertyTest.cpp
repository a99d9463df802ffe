// Random runs of the device back end over the desktop centre with its state
// file: schedules, reschedules, removals, dismissals, cancel-all, time steps
// and restarts. Every number is pending, delivered or gone, as a model of the
// contract says, and nothing is shown twice.

#include <map>
#include <memory>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "platform/device/LocalNotificationCentre.h"
#include "platform/runtime/DeviceClock.h"
#include "services/notifications/AndroidNotificationsBehaviour.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

using platform::DateTime;
using platform::NotificationStatus;
using platform::TimeSpan;

// Runs a real back end over a desktop centre whose state lives in one file of a temporary folder.
// Tests act through the back end and read the outcome from the centre behind it.
class NotificationCentreProperty : public ServicesTest {
protected:
    void Restart() {
        // Destroying the old back end also destroys the centre it owns, so two centres never have
        // the same file open. centre_ dangles from here until it is set again below.
        backEnd_.reset();
        auto centre = std::make_unique<platform::LocalNotificationCentre>(folder_.Path() / "notifications.json");
        centre_ = centre.get();
        backEnd_ = std::make_unique<AndroidNotificationsBehaviour>(std::move(centre));
        auto start = backEnd_->Initialize();
        ASSERT_TRUE(start.IsCompleted());
        // Schedule refuses a channel that was not created, and on the first run the state file
        // holds none.
        backEnd_->Create("reminders", NotificationChannelConfig("Reminders").ToParams());
    }

    // Declared first and so destroyed last: the folder outlives the back end whose centre keeps
    // its file there.
    platform::testing::TemporaryFolder folder_;
    platform::ScopedDeviceClock clock_{TimeSpan::Zero(), DateTime(2027, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc)};
    std::unique_ptr<AndroidNotificationsBehaviour> backEnd_;
    platform::LocalNotificationCentre* centre_ = nullptr;
};

TEST_F(NotificationCentreProperty, EveryNumberEndsInExactlyOneStateAndNothingShowsTwice) {
    // The fixed seed and plain remainders repeat the same run on every platform, so a failing step
    // can be reached again.
    std::mt19937 random(20270101);
    // Numbers are not erased when they go, only marked Unknown, so the sweep after each step keeps
    // checking old ones too.
    std::map<std::int32_t, NotificationStatus> model;
    std::set<std::int32_t> given;
    Restart();
    auto pick = [&]() -> std::int32_t {
        // With nothing in the model yet, 1 stands for a number the centre has not given out.
        if (model.empty()) return 1;
        auto it = model.begin();
        std::advance(it, static_cast<long>(random() % model.size()));
        return it->first;
    };
    auto params = [&] {
        NotificationParams p;
        p.title = "n";
        p.fireTime = DateTime::Now() + TimeSpan(0, static_cast<int>(random() % 120), 0);
        return p;
    };
    for (int step = 0; step < 1000; ++step) {
        // Out of eight equal cases, two schedule. Cancel-all runs about once in 80 steps and a
        // restart once in 40, so that states can build up in between.
        switch (random() % 8) {
        case 0:
        case 1: {
            const std::int32_t id = backEnd_->Schedule("reminders", params());
            ASSERT_TRUE(given.insert(id).second) << "number " << id << " given twice";
            model[id] = NotificationStatus::Scheduled;
            break;
        }
        case 2: {
            const std::int32_t id = pick();
            const std::int32_t answer = backEnd_->Reschedule(id, "reminders", params());
            // A delivered number stays shown and the new schedule gets a fresh number. Otherwise,
            // even for a number that is gone, the same number becomes pending.
            if (model[id] == NotificationStatus::Delivered) {
                ASSERT_NE(answer, id);
                ASSERT_TRUE(given.insert(answer).second);
            } else {
                ASSERT_EQ(answer, id);
                given.insert(id);
            }
            model[answer] = NotificationStatus::Scheduled;
            break;
        }
        case 3: {
            const std::int32_t id = pick();
            backEnd_->Remove(id);
            // Remove touches only pending numbers and Cancel only shown ones; in the other state
            // the model stays as it is.
            if (model[id] == NotificationStatus::Scheduled) model[id] = NotificationStatus::Unknown;
            break;
        }
        case 4: {
            const std::int32_t id = pick();
            backEnd_->Cancel(id);
            if (model[id] == NotificationStatus::Delivered) model[id] = NotificationStatus::Unknown;
            break;
        }
        case 5:
            if (random() % 10 == 0) {
                backEnd_->CancelAll();
                for (auto& [id, status] : model) status = NotificationStatus::Unknown;
            }
            break;
        case 6: {
            platform::DeviceClock::Advance(TimeSpan(0, static_cast<int>(random() % 40), 0));
            const DateTime now = DateTime::Now();
            std::map<std::int32_t, DateTime> fires;
            // The fire times are copied before Deliver, which takes the due entries out of
            // Pending. A fire time equal to now counts as due.
            for (const auto& entry : centre_->Pending()) fires[entry.number] = entry.notification.fireTime;
            centre_->Deliver(now);
            for (const auto& [id, fire] : fires)
                if (fire <= now) model[id] = NotificationStatus::Delivered;
            break;
        }
        case 7:
            if (random() % 5 == 0) {
                // Pending numbers must survive through the file, while the start dismisses the
                // shown ones.
                Restart();
                for (auto& [id, status] : model)
                    if (status == NotificationStatus::Delivered) status = NotificationStatus::Unknown;
            }
            break;
        }
        std::set<std::int32_t> pending, shown;
        // A failed insert means that the centre lists one number twice.
        for (const auto& entry : centre_->Pending()) ASSERT_TRUE(pending.insert(entry.number).second) << step;
        for (const auto& entry : centre_->Shown()) ASSERT_TRUE(shown.insert(entry.number).second) << step;
        for (const auto& [id, status] : model) {
            ASSERT_EQ(centre_->Status(id), status) << "number " << id << " at step " << step;
            ASSERT_FALSE(pending.contains(id) && shown.contains(id));
        }
    }
}

}  // namespace
}  // namespace services::testing
