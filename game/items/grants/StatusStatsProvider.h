#pragma once
// The player's premium percent modifiers by stat name ("Resource",
// "Production", ...). Each name has one modifier object for the provider's
// life, made with the value 0 on its first request; the premium account
// writes its bonus into that object, so every reader that kept it sees the
// current bonus without asking again.
//
// A scene controller: the controllers manager gives it to the controllers
// that need it. Readers that keep a modifier must not outlive the provider
// (the grant service checks it through a weak reference).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PercentModifier {
public:
    // In percent; -100 and below would make an applied count negative.
    float Value = 0.0f;
    // x * Value / 100 + x, in single precision (product, division, sum).
    float Apply(float x) const { return x * Value / 100.0f + x; }
};

class StatusStatsProvider : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(StatusStatsProvider)
public:
    // The modifier of the name: the same object on every request.
    PercentModifier& GetStat(std::string_view statId);
    // Whether some part of the game reads the stat: "Experience", "Energy",
    // "Path", "TravelCost", "Resource" or "Production". A bonus on any other name would
    // change nothing, so the premium table refuses it.
    static bool IsKnownStat(std::string_view statId);
    // The value of the name's modifier, in percent; readers holding it see the change.
    void SetStat(std::string_view statId, float value) { GetStat(statId).Value = value; }
    void ResetStat(std::string_view statId) { SetStat(statId, 0.0f); }

private:
    std::map<std::string, std::unique_ptr<PercentModifier>, std::less<>> stats_;
};

HF_TYPE(StatusStatsProvider, "game.StatusStatsProvider",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

} // namespace game
