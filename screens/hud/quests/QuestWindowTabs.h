#pragma once
// The quest window's three tabs (story, adventurer, raiders). A tab turned on
// by the player or by SelectTab shows its highlight and announces its kind;
// the tab group passes the kind on as OnCategorySelected.

#include <vector>

#include "game/progression/quests/QuestData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Toggle.h"

namespace game::hud {

class QuestTab : public platform::Behaviour {
    HF_TYPE_BODY(QuestTab)
public:
    QuestType Kind = QuestType::MainPlot;
    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::GameObject> highlight;
    platform::WeakRef<platform::Localize> caption;

    // The caption term of a kind's tab; null for kinds without a tab.
    static const char* CaptionTerm(QuestType kind);

    void Activate();
    void Unselect();

    platform::Event<QuestType> Selected;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggled(bool on);
    bool following_ = false;
};
HF_TYPE(QuestTab, "Survival.UI.Quests.QuestTab", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestTab, Kind, toggle, highlight, caption)

class QuestWindowTabsController : public platform::Behaviour {
    HF_TYPE_BODY(QuestWindowTabsController)
public:
    std::vector<platform::WeakRef<QuestTab>> tabs;

    void SelectTab(QuestType kind);

    platform::Event<QuestType> OnCategorySelected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabSelected(QuestType kind) { OnCategorySelected.Invoke(kind); }
};
HF_TYPE(QuestWindowTabsController, "Survival.UI.Quests.QuestWindowTabsController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(QuestWindowTabsController, tabs)

}  // namespace game::hud
