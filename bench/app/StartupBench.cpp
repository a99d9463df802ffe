// CPU time of a whole start: `hollowfield --headless --frames 1`, beside a
// program that only opens the preferences file and reads every row. Each
// iteration starts the program afresh and times the child's user and system CPU.
// Each pair runs twice: the programs as the build wrote them, and copies of both
// made before timing. A file just written by the linker starts measurably slower
// than a copy of the same bytes (how its pages sit in the page cache), and an
// installed game is always such a copy.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>
#include "bench/BenchPaths.h"

namespace {

class StartupFolder {
public:
    explicit StartupFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "hf-startup-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~StartupFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A copy of a program in a folder of its own beside the original, removed with it.
// Beside it, the game's copy finds the same content folder as the original (the
// first "content" folder on the way up), whatever else the temporary folder holds.
class ProgramCopy {
public:
    explicit ProgramCopy(const std::filesystem::path& program)
        : folder_(program.parent_path()), path_(folder_.Path() / program.filename()) {
        std::error_code error;
        copied_ = std::filesystem::copy_file(program, path_, error);
    }
    bool Copied() const { return copied_; }
    std::string Path() const { return path_.string(); }

private:
    StartupFolder folder_;
    std::filesystem::path path_;
    bool copied_ = false;
};

// Runs the command with its output discarded; the child's CPU seconds, or a
// negative number when it failed. posix_spawn starts the child without copying
// this process's address space: a forked child of the large benchmark program
// would spend CPU of its own tearing that copy down at exec, which the game's
// real start never pays.
double ChildCpuSeconds(const std::vector<std::string>& command) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunTimed(benchmark::State& state, const std::vector<std::string>& command) {
    if (ChildCpuSeconds(command) < 0) {  // also creates the preferences file
        state.SkipWithError("the program failed");
        return;
    }
    for (auto _ : state) {
        double cpu = ChildCpuSeconds(command);
        if (cpu < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(cpu);
    }
}

void RunGameStart(benchmark::State& state, const std::string& game) {
    StartupFolder folder;
    RunTimed(state, {game, "--headless", "--pass-tutorial", "--frames", "1", "--data-dir", folder.Path().string()});
}

void RunPeerStart(benchmark::State& state, const std::string& game, const std::string& peer) {
    StartupFolder folder;
    // The game's own file, so the peer reads the same rows.
    if (ChildCpuSeconds({game, "--headless", "--pass-tutorial", "--frames", "1", "--data-dir", folder.Path().string()}) < 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    RunTimed(state, {peer, folder.Path().string()});
}

void StartupHeadlessOneFrameCpu(benchmark::State& state) { RunGameStart(state, HF_APP_PATH); }
BENCHMARK(StartupHeadlessOneFrameCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void PeerOpenPrefsAndReadEveryRowCpu(benchmark::State& state) { RunPeerStart(state, HF_APP_PATH, HF_STARTUP_PEER_PATH); }
BENCHMARK(PeerOpenPrefsAndReadEveryRowCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void StartupCopiedHeadlessOneFrameCpu(benchmark::State& state) {
    ProgramCopy game(HF_APP_PATH);
    if (!game.Copied()) {
        state.SkipWithError("the game could not be copied");
        return;
    }
    RunGameStart(state, game.Path());
}
BENCHMARK(StartupCopiedHeadlessOneFrameCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void PeerCopiedOpenPrefsAndReadEveryRowCpu(benchmark::State& state) {
    ProgramCopy peer(HF_STARTUP_PEER_PATH);
    if (!peer.Copied()) {
        state.SkipWithError("the peer could not be copied");
        return;
    }
    RunPeerStart(state, HF_APP_PATH, peer.Path());
}
BENCHMARK(PeerCopiedOpenPrefsAndReadEveryRowCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
