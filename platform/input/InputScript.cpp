/*
 * Builds an ordered list of input steps, either through chained calls or from text holding one
 * JSON object per line. Both ways end in Add, which appends to the list, and one call or line may
 * append several steps, such as press, wait and release. FromFile bounds and reads the file,
 * FromJson splits it into lines, and ReadLine turns each into steps, stopping at the first bad
 * line with a FormatError. No input is applied here: Play hands the finished script to the current
 * input system.
 */
#include "platform/input/InputScript.h"

#include <cmath>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {
InputEvent Pointer(InputEvent::Kind kind, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}

// Finger 0 is the default that a tap line in a script file keeps; TouchBegin, TouchMove and
// TouchEnd overwrite it.
InputEvent TouchEvent(TouchPhase phase, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::Touch, position);
    e.fingerId = 0;
    e.phase = phase;
    return e;
}

InputEvent ControlEvent(std::string path, Vector2 value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Control;
    e.path = std::move(path);
    e.value = value;
    return e;
}
}  // namespace

InputScript& InputScript::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

// Sets only the event, leaving the step's kind and line at their defaults.
InputScript& InputScript::Add(InputEvent event) {
    Step step;
    step.event = std::move(event);
    return Add(std::move(step));
}

InputScript& InputScript::Press(KeyCode key) { return Add(InputEvent::KeyEvent(key, true)); }
InputScript& InputScript::Release(KeyCode key) { return Add(InputEvent::KeyEvent(key, false)); }
// The one-frame wait separates press from release, so that the key is held for a frame instead of
// going down and up at once.
InputScript& InputScript::Tap(KeyCode key) { return Press(key).Wait(1).Release(key); }
InputScript& InputScript::Back() { return Tap(KeyCode::Escape); }

InputScript& InputScript::MoveMouse(Vector2 position) { return Add(Pointer(InputEvent::Kind::MouseMove, position)); }

InputScript& InputScript::MouseDown(int button, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::MouseButton, position);
    e.button = button;
    e.down = true;
    return Add(std::move(e));
}

InputScript& InputScript::MouseUp(int button, Vector2 position) {
    InputEvent e = Pointer(InputEvent::Kind::MouseButton, position);
    e.button = button;
    e.down = false;
    return Add(std::move(e));
}

InputScript& InputScript::TouchBegin(int fingerId, Vector2 position) {
    InputEvent e = TouchEvent(TouchPhase::Began, position);
    e.fingerId = fingerId;
    return Add(std::move(e));
}

InputScript& InputScript::TouchMove(int fingerId, Vector2 position) {
    InputEvent e = TouchEvent(TouchPhase::Moved, position);
    e.fingerId = fingerId;
    return Add(std::move(e));
}

InputScript& InputScript::TouchEnd(int fingerId, Vector2 position) {
    InputEvent e = TouchEvent(TouchPhase::Ended, position);
    e.fingerId = fingerId;
    return Add(std::move(e));
}

InputScript& InputScript::SetControl(std::string path, Vector2 value) {
    return Add(ControlEvent(std::move(path), value));
}

InputScript& InputScript::Type(std::string text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(text);
    return Add(std::move(e));
}

InputScript& InputScript::Scroll(Vector2 notches) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.value = notches;
    return Add(std::move(e));
}

InputScript& InputScript::Wait(int frames) {
    // Zero or a negative count adds no step, so a computed wait can be passed without a check.
    if (frames <= 0) return *this;
    Step step;
    step.kind = Step::Kind::Wait;
    step.frames = frames;
    return Add(std::move(step));
}

void InputScript::Play() const {
    InputSystem::Current().StartScript(*this);
}

// ---- file form ----

namespace {

constexpr int kDefaultWaitTimeout = 900;  // 30 s of headless frames
// 4 x 1,048,576 = 4,194,304 bytes. A file of exactly this size is still accepted.
constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

// Checks and converts the members of one line's object, reporting problems through Fail with the
// source and line. It keeps references to the source name and the object, so both must outlive it.
// Apart from Has and Frames, the readers that take a key expect it to be present: at() throws the
// JSON library's exception for a missing one, not a FormatError, so test with Has first.
class LineReader {
public:
    LineReader(const std::string& source, int line, const nlohmann::json& object)
        : source_(source), line_(line), object_(object) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError("Input script '" + source_ + "' line " + std::to_string(line_) + ": " + what);
    }

    bool Has(const char* key) const { return object_.contains(key); }

    // An absent key returns the fallback without checking it against least.
    int Frames(const char* key, int fallback, int least) const {
        if (!Has(key)) return fallback;
        const auto& v = object_.at(key);
        // The range is checked as long long before narrowing, so 3000000000 is refused instead of
        // being mangled by the conversion to int.
        if (!v.is_number_integer() || v.get<long long>() < least || v.get<long long>() > 1'000'000)
            Fail(std::string("\"") + key + "\" must be a whole number of frames from " + std::to_string(least));
        return v.get<int>();
    }

    Vector2 Point(const nlohmann::json& v, const char* key) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(std::string("\"") + key + "\" must be a point [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }

    Vector2 PointOf(const char* key) const { return Point(object_.at(key), key); }

    // Either sign is accepted, so the range is -3600 to 3600, ten full turns each way.
    float Degrees(const char* key) const {
        const auto& v = object_.at(key);
        if (!v.is_number() || std::fabs(v.get<double>()) > 3600) Fail(std::string("\"") + key + "\" must be degrees up to 3600");
        return v.get<float>();
    }

    // Sets either the name or the point, not both. An empty string does not count as a name; it
    // falls through to Point and fails there as a malformed point.
    InputScript::Target TargetOf(const char* key) const {
        const auto& v = object_.at(key);
        InputScript::Target target;
        if (v.is_string() && !v.get<std::string>().empty()) {
            target.name = v.get<std::string>();
        } else {
            target.point = Point(v, key);
        }
        return target;
    }

    std::string Text(const char* key) const {
        const auto& v = object_.at(key);
        if (!v.is_string() || v.get<std::string>().empty()) Fail(std::string("\"") + key + "\" must be a non-empty text");
        return v.get<std::string>();
    }

    bool Flag(const char* key) const {
        const auto& v = object_.at(key);
        if (!v.is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
        return v.get<bool>();
    }

    // Makes a misspelled member an error instead of a silently ignored one: "frame" in place of
    // "frames" fails. It also refuses two kinds of step on one line, since each kind allows only
    // its own members.
    void OnlyKeys(std::initializer_list<const char*> allowed) const {
        for (const auto& [key, value] : object_.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) Fail("unknown member \"" + key + "\"");
        }
    }

    int line() const { return line_; }

private:
    const std::string& source_;
    int line_;
    const nlohmann::json& object_;
};

// Records the source line in the step, which the chained calls do not do.
InputScript::Step Simple(InputScript::Step::Kind kind, int line) {
    InputScript::Step step;
    step.kind = kind;
    step.line = line;
    return step;
}

InputScript::Step EventStep(InputEvent event, int line) {
    InputScript::Step step = Simple(InputScript::Step::Kind::Event, line);
    step.event = std::move(event);
    return step;
}

InputScript::Step WaitStep(int frames, int line) {
    InputScript::Step step = Simple(InputScript::Step::Kind::Wait, line);
    step.frames = frames;
    return step;
}

// The first member found in the order of these tests decides the kind of step, and OnlyKeys then
// rejects whatever does not belong to it.
void ReadLine(InputScript& script, const LineReader& r) {
    const int line = r.line();
    if (r.Has("wait")) {
        r.OnlyKeys({"wait"});
        // Zero is valid here and still adds a step, unlike InputScript::Wait, which drops it.
        script.Add(WaitStep(r.Frames("wait", 0, 0), line));
    } else if (r.Has("key")) {
        r.OnlyKeys({"key", "frames"});
        const std::string name = r.Text("key");
        const auto key = KeyFromName(name);
        if (!key) r.Fail("unknown key \"" + name + "\"");
        script.Add(EventStep(InputEvent::KeyEvent(*key, true), line));
        // With "frames": 3 the line becomes down, wait 3, up; without it the wait is 1. No wait
        // follows the release, so the next line's step comes directly after it.
        script.Add(WaitStep(r.Frames("frames", 1, 1), line));
        script.Add(EventStep(InputEvent::KeyEvent(*key, false), line));
    } else if (r.Has("stick")) {
        r.OnlyKeys({"stick", "frames"});
        static const std::string kStick = "<Gamepad>/leftStick";
        script.Add(EventStep(ControlEvent(kStick, r.PointOf("stick")), line));
        script.Add(WaitStep(r.Frames("frames", 1, 1), line));
        // The closing zero vector centres the stick again: [0, 1] with "frames": 30 sets it up,
        // waits 30 frames and then sets it to 0.
        script.Add(EventStep(ControlEvent(kStick, Vector2{}), line));
    } else if (r.Has("tap")) {
        r.OnlyKeys({"tap"});
        const InputScript::Target target = r.TargetOf("tap");
        // A target given by name has no point, so the event carries (0, 0) and the name goes along
        // in targetName.
        InputScript::Step down = EventStep(TouchEvent(TouchPhase::Began, target.point.value_or(Vector2{})), line);
        down.targetName = target.name;
        // Copied before down is moved from, so both ends of the tap share the same target and
        // differ only in phase.
        InputScript::Step up = down;
        up.event.phase = TouchPhase::Ended;
        script.Add(std::move(down));
        script.Add(WaitStep(1, line));
        script.Add(std::move(up));
        // Keeps the release a frame apart from whatever the next line does.
        script.Add(WaitStep(1, line));
    } else if (r.Has("drag")) {
        r.OnlyKeys({"drag", "to", "by", "frames", "turn"});
        InputScript::Step drag = Simple(InputScript::Step::Kind::Drag, line);
        drag.from = r.TargetOf("drag");
        // The two sides are equal when both members are present or both are missing, so this one
        // test refuses either case.
        if (r.Has("to") == r.Has("by")) r.Fail("a drag needs either \"to\" or \"by\"");
        if (r.Has("to")) drag.to = r.TargetOf("to");
        if (r.Has("by")) drag.by = r.PointOf("by");
        drag.frames = r.Frames("frames", 10, 1);
        if (r.Has("turn")) drag.turn = r.Degrees("turn");
        script.Add(std::move(drag));
        script.Add(WaitStep(1, line));
    } else if (r.Has("scroll")) {
        r.OnlyKeys({"scroll"});
        InputEvent e;
        e.kind = InputEvent::Kind::Scroll;
        e.value = r.PointOf("scroll");
        script.Add(EventStep(std::move(e), line));
        script.Add(WaitStep(1, line));
    } else if (r.Has("text")) {
        r.OnlyKeys({"text"});
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = r.Text("text");
        script.Add(EventStep(std::move(e), line));
    } else if (r.Has("pause")) {
        r.OnlyKeys({"pause"});
        script.Add(Simple(r.Flag("pause") ? InputScript::Step::Kind::Pause : InputScript::Step::Kind::Resume, line));
    } else if (r.Has("waitScene") || r.Has("waitObject")) {
        const bool scene = r.Has("waitScene");
        const char* key = scene ? "waitScene" : "waitObject";
        // Only the chosen key is allowed, so a line with both waitScene and waitObject fails here.
        r.OnlyKeys({key, "timeout"});
        InputScript::Step step = Simple(scene ? InputScript::Step::Kind::WaitScene : InputScript::Step::Kind::WaitObject, line);
        step.name = r.Text(key);
        step.frames = r.Frames("timeout", kDefaultWaitTimeout, 1);
        script.Add(std::move(step));
    } else if (r.Has("quit")) {
        r.OnlyKeys({"quit"});
        // False would ask for nothing, so it is refused rather than ignored.
        if (!r.Flag("quit")) r.Fail("\"quit\" must be true");
        script.Add(Simple(InputScript::Step::Kind::Quit, line));
    } else {
        r.Fail("no step (wait, key, stick, tap, drag, scroll, text, pause, waitScene, waitObject or quit)");
    }
}

}  // namespace

// Text with only blank and comment lines gives an empty script without an error; FromFile is the
// one that refuses it. The source is the name shown in error messages.
InputScript InputScript::FromJson(std::string_view text, std::string source) {
    InputScript script;
    script.source_ = std::move(source);
    std::size_t start = 0;
    int line = 0;
    // Start moves one past each line's end, so after a last line without a newline it exceeds the
    // size and the loop stops. Text that ends in a newline gets one more pass with an empty line,
    // which is skipped.
    while (start <= text.size()) {
        // The last line has no newline to find, and min turns the resulting npos into the end of
        // the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match the lines
        // of the file.
        ++line;
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
        while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
        if (raw.empty() || raw.starts_with("//")) continue;
        // With exceptions switched off, bad JSON comes back as a discarded value, which lets the
        // reader report it with its source and line.
        const nlohmann::json object = nlohmann::json::parse(raw, nullptr, false);
        const LineReader reader(script.source_, line, object);
        if (object.is_discarded()) reader.Fail("not JSON");
        if (!object.is_object()) reader.Fail("not a JSON object");
        ReadLine(script, reader);
    }
    return script;
}

InputScript InputScript::FromFile(const std::string& path) {
    // A folder opens as a stream that reads nothing, and a device such as
    // /dev/zero never ends: only a regular file of a bounded size is read.
    std::error_code error;
    // The error_code overload does not throw for a path that is missing or cannot be examined; it
    // returns false, and the path is reported as not a file.
    if (!std::filesystem::is_regular_file(path, error))
        throw FormatError("Input script '" + path + "' is not a file");
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw FormatError("Input script '" + path + "' cannot be opened");
    if (size > kMaxFileBytes) throw FormatError("Input script '" + path + "' is larger than 4 MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatError("Input script '" + path + "' cannot be opened");
    // The buffer is fixed at the size checked above, so a file that grows meanwhile cannot make
    // the read exceed the limit.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims the buffer to what was read, so a file that has shrunk leaves no trailing zero bytes
    // to be parsed as a line.
    text.resize(static_cast<std::size_t>(in.gcount()));
    InputScript script = FromJson(text, path);
    if (script.steps_.empty()) throw FormatError("Input script '" + path + "' has no steps");
    return script;
}

}  // namespace platform
