#pragma once
// A premium bonus row with the icon and texts built for it in the language of
// the moment.

#include <string>

#include "game/monetisation/premium/IBonusViewEntity.h"
#include "game/monetisation/premium/PremiumRecords.h"

namespace game {

class BonusViewEntity final : public IBonusViewEntity {
public:
    BonusViewEntity(PremiumConfig config, platform::Sprite* icon, std::string shortText, std::string longText)
        : config_(std::move(config)), icon_(icon), shortText_(std::move(shortText)), longText_(std::move(longText)) {}

    platform::Sprite* Icon() const override { return icon_; }
    const std::string& ShortText() const override { return shortText_; }
    const std::string& LongText() const override { return longText_; }
    const PremiumConfig& Config() const { return config_; }

private:
    PremiumConfig config_;
    platform::Sprite* icon_;
    std::string shortText_;
    std::string longText_;
};

} // namespace game
