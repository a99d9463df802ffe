#pragma once
// Runs a piece of the game in a forked child and kills it with SIGKILL at a
// moment the child picks: the child writes one report byte to the pipe it is
// given when it is ready to die, then waits. The parent gets that byte and how
// the child ended, and can then open the same data folder.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace gametest {

struct KilledChild {
    char report = 0;  // 0 when the child wrote nothing
    bool killed = false;  // ended by our SIGKILL, not by itself
};

// In the child: writes the report byte, then waits for the parent's kill.
[[noreturn]] inline void ReportAndAwaitKill(int reportFd, char report) {
    if (write(reportFd, &report, 1) != 1) _exit(2);
    for (;;) pause();
}

// body runs in the child and must not return normally (it waits for the kill);
// a throw or a return ends the child with a non-zero status.
inline KilledChild RunChildAndKill(const std::function<void(int reportFd)>& body) {
    KilledChild result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        close(fds[0]);
        try {
            body(fds[1]);
        } catch (...) {
        }
        _exit(1);
    }
    close(fds[1]);
    while (read(fds[0], &result.report, 1) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

}  // namespace gametest
