#pragma once
// One tutorial at run time: its row, its trigger lists split at ',' with each
// id trimmed, the hint's layout numbers read once, and the due time of a
// delayed show. One entity per row; entities are compared by identity.

#include <string>
#include <vector>

#include "game/progression/tutorial/TutorialRows.h"
#include "platform/engine/math/Vector2.h"

namespace game::tutorial {

class TutorialEntity {
public:
    TutorialEntity(TutorialConfig config, std::vector<std::string> start, std::vector<std::string> show,
                   std::vector<std::string> complete)
        : config_(std::move(config)), start_(std::move(start)), show_(std::move(show)),
          complete_(std::move(complete)) {}

    const std::string& Id() const { return config_.Id; }
    bool IsAvailable() const { return config_.IsAvailable; }
    const TutorialConfig& Config() const { return config_; }
    const std::string& InteractionTargetItemId() const { return config_.InteractionTargetItemId; }
    const std::string& TutorialTarget() const { return config_.InteractionTargetItemId; }
    const std::string& DisplayingBlockerId() const { return config_.HideWhenTutorialIdActive; }
    const std::string& Message() const { return config_.Message; }
    float TimerToShow() const { return config_.TimerToShow; }
    const std::vector<std::string>& StartTriggersId() const { return start_; }
    const std::vector<std::string>& ShowConditionsId() const { return show_; }
    const std::vector<std::string>& CompleteTriggersId() const { return complete_; }

    // The layout numbers; a text that did not read was logged and reads 0.
    platform::Vector2 arrowOffset;
    float arrowRotation = 0;
    platform::Vector2 messageOffset;
    // Game time at which a delayed show is due.
    float ActivationTime = 0;

private:
    TutorialConfig config_;
    std::vector<std::string> start_;
    std::vector<std::string> show_;
    std::vector<std::string> complete_;
};

}  // namespace game::tutorial
