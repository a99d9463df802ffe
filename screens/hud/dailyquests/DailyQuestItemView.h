/*
 * Holds a quest row's widgets, its progress colours and its link to the quest shown. Init supplies
 * the data and the take callback, the enable and disable hooks open and close the event
 * connections, and Refresh redraws from the entity's current state. Widgets and entity are weak
 * references, so the row keeps none of them alive.
 */
#pragma once
// One row of the daily quest list: the quest's description, icon, progress
// ("shown/target", never above the target) and points, and the take button,
// live only while the task is completed and the quest not yet collected.

#include <cstdint>
#include <functional>

#include "game/progression/dailyquests/DailyQuestEntities.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class DailyQuestItemView : public platform::Behaviour {
    HF_TYPE_BODY(DailyQuestItemView)
public:
    // The quest id is appended to make the localization term, so id 7 ends in "Description_7".
    static constexpr const char* kDescriptionTerm = "DailyQuests_Popup/DailyQuest_Description_";

    std::int32_t ID = 0;
    platform::WeakRef<platform::Localize> description;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> progressText;
    platform::WeakRef<platform::Text> pointsText;
    platform::WeakRef<platform::GameObject> collectedMark;
    platform::WeakRef<platform::Button> takeButton;
    platform::Color inProgressColor{1, 1, 1, 1};
    platform::Color completedColor{0.4f, 0.85f, 0.3f, 1};

    using TakeCallback = std::function<void(bool)>;
    // May be called again on the same row: entity, callback and connections are all replaced.
    void Init(std::int32_t id, std::int32_t points, const platform::Sprite* sprite, DailyQuestEntity* entity,
              TakeCallback take);
    // Leaves the row as it is when the entity or its task is missing.
    void Refresh();
    DailyQuestEntity* Entity() const { return entity_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    platform::WeakRef<DailyQuestEntity> entity_;
    // May be empty, in which case a press does nothing.
    TakeCallback take_;
    // Both handlers capture the raw row pointer, so these connections must not outlive the row.
    platform::Connection progress_;
    platform::Connection changed_;
};
HF_TYPE(DailyQuestItemView, "Survival.UI.DailyQuests.DailyQuestItemView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DailyQuestItemView, ID, description, icon, progressText, pointsText, collectedMark, takeButton,
          inProgressColor, completedColor)

}  // namespace game::hud
