// A game can be killed at any moment. A child process writes to the store and is
// killed with SIGKILL; the parent then opens the same file and checks that every
// saved value is there, no unsaved one is, and the database is intact.

#include "platform/prefs/SqlitePreferences.h"

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/platform/prefs/SqliteInspection.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform {
namespace {

constexpr char kReady = 'R';
constexpr char kFailed = 'E';

// A child process running `body`, which reports through the pipe once it has
// reached the point where the parent may kill it. The child never returns into
// the test framework: it waits to be killed, or leaves with _exit.
class Child {
public:
    explicit Child(const std::function<void(int reportFd)>& body) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            close(fds[0]);
            try {
                body(fds[1]);
            } catch (...) {
                Report(fds[1], kFailed);
                _exit(1);
            }
            for (;;) pause();
        }
        close(fds[1]);
        readFd_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0) KillAndWait();
        if (readFd_ >= 0) close(readFd_);
    }

    static void Report(int fd, char what) {
        if (write(fd, &what, 1) != 1) _exit(2);
    }

    // The first report, or 0 when the child ended without one.
    char WaitForReport() {
        char what = 0;
        while (read(readFd_, &what, 1) < 0 && errno == EINTR) {
        }
        return what;
    }

    // True when the child died of the SIGKILL we sent.
    bool KillAndWait() {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int readFd_ = -1;
};

TEST(SqlitePreferencesKillTest, AKilledGameKeepsWhatItSavedAndNothingElse) {
    testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    {
        SqlitePreferences before(file);
        before.SetInt("from an earlier run", 1);
        before.SetString("deleted but not saved", "still here");
        ASSERT_TRUE(before.Save());
    }

    Child child([&](int reportFd) {
        SqlitePreferences store(file);
        store.SetInt("saved int", 7);
        store.SetFloat("saved float", 0.1f);
        store.SetString("saved string", "kept");
        if (!store.Save()) throw std::runtime_error("save failed");

        store.SetInt("unsaved int", 8);
        store.SetInt("saved int", 70);
        store.SetString("saved float", "kind change not saved");
        store.DeleteKey("deleted but not saved");
        store.DeleteKey("from an earlier run");
        Child::Report(reportFd, kReady);
    });
    ASSERT_EQ(child.WaitForReport(), kReady);
    ASSERT_TRUE(child.KillAndWait());

    EXPECT_EQ(testing::IntegrityCheck(file), "ok");
    SqlitePreferences after(file);
    EXPECT_EQ(after.GetInt("from an earlier run"), 1);
    EXPECT_EQ(after.GetString("deleted but not saved"), "still here");
    EXPECT_EQ(after.GetInt("saved int"), 7);
    EXPECT_EQ(after.GetFloat("saved float"), 0.1f);
    EXPECT_EQ(after.GetString("saved float", "<not a string>"), "<not a string>");
    EXPECT_EQ(after.GetString("saved string"), "kept");
    EXPECT_FALSE(after.HasKey("unsaved int"));
}

// Killed in the middle of saving, over and over: every save writes one
// generation number into all keys, so the file must always hold one whole
// generation, never a mix of two. Each round reopens a file the previous kill
// may have left with a half-written journal.
TEST(SqlitePreferencesKillTest, AKillDuringSaveLeavesOneWholeSave) {
    testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    constexpr int kKeys = 2000;
    int lastSeen = 0;

    for (int delayMicros : {0, 500, 2000, 5000, 11000, 23000}) {
        SCOPED_TRACE("kill after " + std::to_string(delayMicros) + " us");
        Child child([&](int reportFd) {
            SqlitePreferences store(file);
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                for (int i = 0; i < kKeys; ++i) store.SetInt("key " + std::to_string(i), generation);
                store.SetInt("generation", generation);
                if (!store.Save()) throw std::runtime_error("save failed");
                if (generation == lastSeen + 1) Child::Report(reportFd, kReady);
            }
        });
        ASSERT_EQ(child.WaitForReport(), kReady);
        usleep(static_cast<useconds_t>(delayMicros));
        ASSERT_TRUE(child.KillAndWait());

        ASSERT_EQ(testing::IntegrityCheck(file), "ok");
        SqlitePreferences after(file);
        int generation = after.GetInt("generation");
        EXPECT_GT(generation, lastSeen);
        int mixed = 0;
        for (int i = 0; i < kKeys; ++i)
            if (after.GetInt("key " + std::to_string(i), -1) != generation) ++mixed;
        EXPECT_EQ(mixed, 0) << "keys not from generation " << generation;
        lastSeen = generation;
    }
}

}  // namespace
}  // namespace platform
