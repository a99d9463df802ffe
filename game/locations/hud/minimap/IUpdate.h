#pragma once
// Something its owner steps each frame in place of an engine update of its own,
// so many small objects cost one engine callback.

namespace game {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void CustomUpdate() = 0;
};

} // namespace game
