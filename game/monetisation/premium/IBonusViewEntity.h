#pragma once
// One premium bonus as the premium views show it: its icon and its short and
// long texts, already translated and filled in.

#include <string>

namespace platform {
class Sprite;
}

namespace game {

class IBonusViewEntity {
public:
    virtual ~IBonusViewEntity() = default;
    virtual platform::Sprite* Icon() const = 0;
    virtual const std::string& ShortText() const = 0;
    virtual const std::string& LongText() const = 0;
};

} // namespace game
