#pragma once
// For the tests that check which shared libraries a run maps: whether one is
// already in the process, and a check run in a forked child, so that what
// earlier tests of the same process loaded does not count.

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/runtime/ProgramModule.h"

namespace hollowfield::testing {

inline bool IsLoaded(const std::string& library) {
    void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// Whether the program's module of that file name is mapped from any place it is looked for.
inline bool ModuleLoaded(const std::string& fileName) {
    for (const std::string& path : platform::ProgramModule::CandidatePaths(fileName))
        if (IsLoaded(path)) return true;
    return false;
}

// Runs `check` in a forked child and gives its exit status; -1 when the child did not exit.
template <class Check>
int ExitStatusInChild(Check check) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) _exit(check());
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hollowfield::testing
