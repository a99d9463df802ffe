#pragma once
// What binds input to a trigger: the action it shows on the prompt, whether
// its keys went down in this frame, and the use itself.

#include <string>

namespace platform {
class Sprite;
}

namespace game::general {

struct TriggerActionInfo {
    std::string actionName;
    platform::Sprite* icon = nullptr;
};

class ITriggerInputHandler {
public:
    virtual ~ITriggerInputHandler() = default;
    virtual TriggerActionInfo actionInfo() const = 0;
    virtual bool AreKeysDown() const = 0;
    virtual void Use() = 0;
    // The key's name as the prompt shows it.
    virtual std::string ToString() const = 0;
};

}  // namespace game::general
