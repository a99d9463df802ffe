/*
 * Collects input events and turns them, once per frame, into polled state and action updates.
 * Update clears what lasted one frame, lets the scripts queue their events, then takes the due
 * events and passes each through Apply, followed by a pass over the enabled actions. Action
 * callbacks can call back into this class in the middle of that, so the queue, the action list and
 * the script list are each arranged to bear additions while they are being worked through.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace platform {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

// Defined here because the header only forward-declares the script player and the action asset,
// and destroying the unique_ptrs to them needs the complete types.
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<InputSystem>() : nullptr;
}

InputSystem& InputSystem::Current() {
    InputSystem* system = CurrentOrNull();
    if (!system) throw InvalidOperationError("No engine with input is running");
    return *system;
}

void InputSystem::Queue(InputEvent event) {
    queue_.push_back(std::move(event));
}

// A frame that has already passed is not lost: the event is applied in the next input phase.
void InputSystem::QueueAt(std::int64_t frame, InputEvent event) {
    timed_.push_back({frame, std::move(event)});
}

// Mouse buttons sit in the same array, so a click counts as a key here, and so does the first
// touch, which holds Mouse0.
bool InputSystem::AnyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.held; });
}

bool InputSystem::AnyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
}

Vector2 InputSystem::Control(std::string_view path) const {
    auto it = controls_.find(path);
    return it == controls_.end() ? Vector2::Zero() : it->second;
}

void InputSystem::SetKey(KeyCode key, bool down) {
    KeyState& k = keys_[Index(key)];
    // A repeated press or release changes nothing, so down and up mark real changes only. A press
    // and release in one frame leave both set, with held false.
    if (k.held == down) return;
    k.held = down;
    (down ? k.down : k.up) = true;
}

void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // Count is the size of keys_, so using it as an index would run past the end.
            if (e.key != KeyCode::None && e.key != KeyCode::Count) SetKey(e.key, e.down);
            break;
        case InputEvent::Kind::MouseButton:
            mouse_ = e.position;
            // Relies on the three mouse buttons being consecutive key codes. Other buttons still
            // move the pointer but set no key.
            if (e.button >= 0 && e.button <= 2) SetKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + e.button), e.down);
            break;
        case InputEvent::Kind::MouseMove: mouse_ = e.position; break;
        case InputEvent::Kind::Touch: {
            // Ended touches stay listed until the next phase so that they can be polled. They are
            // passed over here, so a finger that comes down again in the same frame gets a new
            // entry.
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId && t.phase != TouchPhase::Ended &&
                                                                t.phase != TouchPhase::Canceled; });
            if (e.phase == TouchPhase::Began) {
                if (it != touches_.end()) break;  // already down
                touches_.push_back({e.fingerId, e.position, Vector2::Zero(), TouchPhase::Began, 1});
                it = touches_.end() - 1;
            } else {
                if (it == touches_.end()) break;  // never began
                // Deltas add up over the frame: moves from x 10 to 13 and then to 18 give 8, not
                // 5.
                it->deltaPosition = it->deltaPosition + (e.position - it->position);
                it->position = e.position;
                if (e.phase == TouchPhase::Moved) {
                    // A touch that begins and moves in one frame still reads as Began, so polling
                    // code does not miss its start.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                } else {
                    it->phase = e.phase;
                }
            }
            // The first touch is also the mouse's left button.
            if (it == touches_.begin()) {
                mouse_ = e.position;
                if (e.phase == TouchPhase::Began) SetKey(KeyCode::Mouse0, true);
                if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) SetKey(KeyCode::Mouse0, false);
            }
            break;
        }
        // The value stays until another event for the same path replaces it, unlike text and
        // scroll, which last one frame.
        case InputEvent::Kind::Control: controls_[e.path] = e.value; break;
        case InputEvent::Kind::Text: text_ += e.text; break;
        case InputEvent::Kind::Scroll: scroll_ += e.value; break;
    }
}

void InputSystem::UpdateActions(bool initialCheck) {
    // Goes by index up to a count taken beforehand, because a callback may enable an action and so
    // reallocate the vector. An action added that way waits for the next pass.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (InputAction* action = actions_[i].Get()) action->Update(*this, initialCheck);
}

void InputSystem::Update() {
    // A callback that calls Update again gets no nested phase. The guard object below clears the
    // flag on every way out, exceptions included.
    if (updating_) return;
    updating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    for (KeyState& k : keys_) k.down = k.up = false;
    text_.clear();
    // The wheel moves by notches: last frame's turn ends now, and actions that
    // read it see it go back to zero before this frame's events.
    const bool scrolled = scroll_.SqrMagnitude() > 0;
    scroll_ = Vector2::Zero();
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    UpdateActions(true);
    if (scrolled) UpdateActions(false);
    // Must come before the queue is swapped out, or every scripted event would arrive a frame
    // late.
    RunScripts();

    // Take what is due first: callbacks may queue more, which waits a frame.
    std::vector<InputEvent> due;
    due.swap(queue_);
    const std::int64_t frame = engine_.GetTime().FrameCount();
    // At frame 12, events timed for 10, 15 and 12 split into 10 and 12, which are due, and 15,
    // which stays. Due events keep the order they were added in and follow the plainly queued
    // ones.
    auto firstLater = std::stable_partition(timed_.begin(), timed_.end(), [frame](const Timed& t) { return t.frame <= frame; });
    for (auto it = timed_.begin(); it != firstLater; ++it) due.push_back(std::move(it->event));
    timed_.erase(timed_.begin(), firstLater);
    for (const InputEvent& e : due) {
        Apply(e);
        UpdateActions(false);
    }
    std::erase_if(actions_, [](const WeakRef<InputAction>& a) { return a.Expired(); });
}

void InputSystem::StartScript(const InputScript& script) {
    startingScripts_.push_back(std::make_unique<InputScriptPlayer>(script, engine_, *this));
}

bool InputSystem::ScriptsRunning() const {
    return !startingScripts_.empty() || !scripts_.empty();
}

void InputSystem::RunScripts() {
    // Scripts started during this phase wait for the next one.
    for (auto& s : startingScripts_) scripts_.push_back(std::move(s));
    startingScripts_.clear();
    for (auto& script : scripts_) {
        script->Update();
        // The error and the quit request are copied out now because a finished player is destroyed
        // below. The first error is kept and later ones do not replace it.
        if (script->Error() && !scriptError_) scriptError_ = script->Error();
        quitRequested_ = quitRequested_ || script->QuitRequested();
    }
    std::erase_if(scripts_, [](const auto& s) { return s->Done(); });
}

void InputSystem::Enabled(InputAction& action) {
    // A second entry would update the action twice for each event.
    for (const auto& a : actions_)
        if (a.Get() == &action) return;
    actions_.emplace_back(&action);
}

void InputSystem::Disabled(const InputAction& action) {
    // Empties the slot instead of erasing it, since this may run during a pass over the list,
    // where erasing would shift later actions and skip one. Update drops the empty slots at its
    // end.
    for (auto& a : actions_)
        if (a.Address() == &action) a.Reset();
}

InputActionAsset& InputSystem::Settings(std::string_view name) {
    auto it = settings_.find(name);
    if (it != settings_.end()) return *it->second;
    const auto file = engine_.Options().contentDir / "settings" / (std::string(name) + ".inputactions.json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError("Input actions '" + file.string() + "' cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    std::unique_ptr<InputActionAsset> asset;
    try {
        asset = InputActionAsset::FromJson(text.str());
    } catch (const FormatError& error) {
        throw FormatError("Input actions '" + file.string() + "': " + error.what());
    }
    // Reached only after a successful parse, so a file that failed is read again on the next call.
    // The map holds pointers, so returned references stay valid as more assets are loaded.
    return *settings_.emplace(std::string(name), std::move(asset)).first->second;
}

}  // namespace platform
