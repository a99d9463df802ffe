#pragma once
// A headless engine for tests: manual clock, in-memory preferences, the shipping
// content folder, and a memory log sink. A test fails on any error it did not
// announce with ExpectError.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace platform::testing {

// Collects callback names in the order they arrive.
struct CallRecord {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    void Clear() { calls.clear(); }
    // Only the calls whose text contains part.
    std::vector<std::string> With(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.find(part) != std::string::npos) out.push_back(c);
        return out;
    }
};

class TestWorld : public ::testing::Test {
protected:
    // The shipping content pack unless a test brings its own.
    explicit TestWorld(std::string contentDir = HF_CONTENT_DIR)
        : captureLog_(log, true), engine(Options(std::move(contentDir))) {}

    static EngineOptions Options(std::string contentDir) {
        EngineOptions options;
        options.contentDir = contentDir;
        options.dataDir = ProcessDataFolder();
        return options;
    }

    // One data folder per test process, removed when it ends: tests run side by side,
    // and files the game writes there (bundles, building stores) must not be shared.
    static const std::filesystem::path& ProcessDataFolder() {
        struct Folder {
            std::filesystem::path path;
            Folder()
                : path(std::filesystem::path(::testing::TempDir()) / ("hollowfield-world-" + std::to_string(::getpid()))) {
                std::filesystem::create_directories(path);
            }
            ~Folder() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        static const Folder folder;
        return folder.path;
    }

    void TearDown() override {
        for (const auto& entry : log.Errors()) {
            bool expected = std::any_of(expectedErrors_.begin(), expectedErrors_.end(), [&](const std::string& text) {
                return entry.message.find(text) != std::string::npos;
            });
            EXPECT_TRUE(expected) << "unexpected error: " << entry.message;
        }
    }

    // Marks errors containing text as part of the test.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

    void Step(int frames = 1) { engine.StepFrames(frames, Engine::kDefaultDelta); }

    static std::string DataPath(const std::string& relative) { return std::string(HF_TEST_DATA_DIR) + "/" + relative; }

    MemoryLogSink log;
    // Outlives the engine, so that the teardown's callbacks can still be recorded.
    CallRecord record;

private:
    ScopedLogSink captureLog_;
    std::vector<std::string> expectedErrors_;

protected:
    Engine engine;
};

// A behaviour that writes "<label>.<Callback>" for every callback it receives.
// It picks up the record and label set by AddProbe at construction, so that its
// Awake (which AddComponent may send at once) is recorded too.
class Probe : public Behaviour {
    HF_TYPE_BODY(Probe)
public:
    Probe() : record(nextRecord), label(nextLabel) {}

    CallRecord* record = nullptr;
    std::string label;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

    static inline CallRecord* nextRecord = nullptr;
    static inline std::string nextLabel;

protected:
    void Write(const std::string& what) {
        if (record) record->Add((label.empty() ? Name() : label) + "." + what);
    }
};

HF_TYPE(Probe, "Tests.Engine.Probe", HF_BASES(Behaviour))

// Adds a T (a Probe) that records into record under label (the object's name
// when empty).
template <class T = Probe>
T& AddProbe(GameObject& go, CallRecord& record, std::string label = "") {
    Probe::nextRecord = &record;
    Probe::nextLabel = std::move(label);
    T& probe = go.AddComponent<T>();
    Probe::nextRecord = nullptr;
    Probe::nextLabel.clear();
    return probe;
}

}  // namespace platform::testing
