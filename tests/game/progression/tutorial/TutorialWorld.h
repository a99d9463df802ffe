#pragma once
// The tutorial on a small fixture of rows: a framework core with the real
// saved-data machinery, and one object carrying the trigger and tutorial
// models, their controllers and the reference controller, as the boot scene's
// game core does. Markers are UI objects made on demand; a recorder notes
// every show and hide in order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/GameControllersHost.h"
#include "game/progression/tutorial/TriggerModel.h"
#include "game/progression/tutorial/TutorialController.h"
#include "game/progression/tutorial/TutorialModel.h"
#include "game/progression/tutorial/TutorialTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/GameWorld.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/ReferenceUIComponent.h"

namespace tutorialtest {

using game::tutorial::TriggerConfig;
using game::tutorial::TutorialConfig;

inline TriggerConfig Trigger(std::string id, std::string type, std::string value, std::string comparer = "==") {
    return TriggerConfig{std::move(id), "false", std::move(type), std::move(value), std::move(comparer)};
}

inline TutorialConfig Tutorial(std::string id, std::string target, std::string start, std::string complete,
                               std::string show = "", std::string blocker = "", float timer = 0) {
    TutorialConfig row;
    row.Id = std::move(id);
    row.InteractionTargetItemId = std::move(target);
    row.StartTriggersId = std::move(start);
    row.CompleteTriggersAnyId = std::move(complete);
    row.ShowConditionsId = std::move(show);
    row.HideWhenTutorialIdActive = std::move(blocker);
    row.Message = "Tutorial/" + row.Id;
    row.ArrowOffset = "0;0";
    row.ArrowRotation = "0";
    row.MessageOffset = "0;0";
    row.TimerToShow = timer;
    return row;
}

class TutorialWorld : public gametest::CoreWorld {
protected:
    static constexpr const char* kTutorialKey = "Patterns.Scripts.TutorialSystem.TutorialState";
    static constexpr const char* kTriggerKey = "Patterns.Scripts.TutorialSystem.TriggerState";

    // Builds the tutorial over the rows; saved state set beforehand in the
    // preferences is what the models load.
    // `beforeStart` runs once the controllers exist, before their first frame.
    void StartTutorial(std::vector<TriggerConfig> triggers, std::vector<TutorialConfig> tutorials,
                       const std::function<void()>& beforeStart = {}) {
        auto& go = platform::GameObject::Create("Tutorial");
        go.SetActive(false);
        triggerModel = &go.AddComponent<game::tutorial::TriggerModel>();
        tutorialModel = &go.AddComponent<game::tutorial::TutorialModel>();
        go.AddComponent<game::GameControllersHost>();
        triggerController = &go.AddComponent<game::tutorial::TutorialTriggerController>();
        references = &go.AddComponent<game::general::ReferenceController>();
        controller = &go.AddComponent<game::tutorial::TutorialController>();
        go.SetActive(true);
        triggerModel->InjectBalance(triggers);
        tutorialModel->InjectBalance(triggers);
        tutorialModel->InjectBalance(tutorials);
        shownConnection = controller->TutorialShown.Connect([this](const std::string& id) { heard.push_back("show " + id); });
        hiddenConnection = controller->TutorialHidden.Connect([this](const std::string& id) { heard.push_back("hide " + id); });
        if (beforeStart) beforeStart();
        Step();
    }

    void Fire(const std::string& type, const std::string& value) { Bus().Publish(game::events::TriggerPair(type, value)); }
    // The empty pair a marker sends when it registers.
    void Reevaluate() { Bus().Publish(game::events::TriggerPair()); }

    // A live marker under the key, on a UI object of its own.
    game::general::ReferenceUIComponent& Marker(const std::string& key, const std::string& name = "Target") {
        auto& go = platform::GameObject::Create(name);
        auto& rect = go.AddComponent<platform::RectTransform>();
        rect.sizeDelta = platform::Vector2(100, 40);
        auto& marker = go.AddComponent<game::general::ReferenceUIComponent>();
        marker.SetKey(key);
        return marker;
    }

    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (const auto* t : controller->Shown()) ids.push_back(t->Id());
        return ids;
    }
    const std::vector<std::string>& Active() const { return tutorialModel->Data().StringActiveTutorials; }
    const std::vector<std::string>& Completed() const { return tutorialModel->Data().StringCompletedTutorials; }

    game::tutorial::TriggerModel* triggerModel = nullptr;
    game::tutorial::TutorialModel* tutorialModel = nullptr;
    game::tutorial::TutorialTriggerController* triggerController = nullptr;
    game::general::ReferenceController* references = nullptr;
    game::tutorial::TutorialController* controller = nullptr;
    std::vector<std::string> heard;
    platform::Connection shownConnection;
    platform::Connection hiddenConnection;
};

}  // namespace tutorialtest
