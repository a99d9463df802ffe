#pragma once
// One reward mark on the points bar: its points and icon (the last mark has a
// pair of its own), the ready glow while the reward can be taken, and the
// collected look once it is taken.

#include <cstdint>

#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class DailyQuestRewardMark : public platform::Behaviour {
    HF_TYPE_BODY(DailyQuestRewardMark)
public:
    std::int32_t ID = 0;
    platform::WeakRef<platform::Text> pointsText;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> lastPointsText;
    platform::WeakRef<platform::Image> lastIcon;
    platform::WeakRef<platform::Button> takeButton;
    platform::Color collectedIconTint{0.5f, 0.5f, 0.5f, 1};
    platform::Color collectedTextColor{0.6f, 0.6f, 0.6f, 1};
    platform::WeakRef<platform::GameObject> collectedObject;
    platform::WeakRef<platform::GameObject> readyObject;
    platform::WeakRef<platform::GameObject> readyObject2;
    bool isLast = false;

    void Init(DailyQuestRewardEntity* reward, std::int32_t id, std::int32_t points, const platform::Sprite* sprite,
              bool last);
    void UpdateState();
    DailyQuestRewardEntity* Reward() const { return reward_.Get(); }

private:
    platform::WeakRef<DailyQuestRewardEntity> reward_;
    platform::Connection changed_;  // ends with the mark
};
HF_TYPE(DailyQuestRewardMark, "Survival.UI.DailyQuests.DailyQuestRewardMark", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DailyQuestRewardMark, ID, pointsText, icon, lastPointsText, lastIcon, takeButton, collectedIconTint,
          collectedTextColor, collectedObject, readyObject, readyObject2, isLast)

}  // namespace game::hud
