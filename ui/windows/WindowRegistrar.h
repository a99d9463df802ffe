#pragma once
// The names of the windows open now, so that unrelated code can ask whether any
// is (dialogues start only when none is). Windows add their name while shown.
//
// The set exists from construction, so a window shown in the registrar's first
// frame (before its Start) is counted.

#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace game::windows {

class WindowRegistrar : public platform::Behaviour {
    HF_TYPE_BODY(WindowRegistrar)
public:
    // The live registrar, or null.
    static WindowRegistrar* Instance();

    void Register(std::string_view windowName);
    void Unregister(std::string_view windowName);
    bool HasOpenWindows() const { return !windows_.empty(); }
    bool IsRegistered(std::string_view windowName) const { return windows_.find(windowName) != windows_.end(); }
    const std::set<std::string, std::less<>>& Windows() const { return windows_; }

    // A second registrar removes itself.
    void Awake() override;
    void OnDestroy() override;

private:
    std::set<std::string, std::less<>> windows_;
};
HF_TYPE(WindowRegistrar, "Scripts.UI.WindowRegistrar", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::windows
