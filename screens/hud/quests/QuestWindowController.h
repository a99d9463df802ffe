#pragma once
// The quest window: one tab per quest kind (story, adventurer, raiders), the
// list of the tab's quests with one selected, its details, and two buttons:
// skip the selected quest for gold, or hand in a completed one. It opens and
// closes with its controller's OnChangeActive, on the kind and quest the
// controller names.
//
// A skip needs more gold than the price; with less (or exactly the price) the
// shop opens on its coins. The price is charged only when the quest was
// actually skipped. Every opening announces QuestMenuOpenEvent; the first
// opening of the window object also tells the tutorial the quest button was
// pressed.

#include <map>
#include <memory>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/quests/info/IQuestsProvider.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/quests/QuestWindowButtons.h"
#include "screens/hud/quests/QuestWindowDetailViews.h"
#include "screens/hud/quests/QuestWindowInfoController.h"
#include "screens/hud/quests/QuestWindowQuestSelector.h"
#include "screens/hud/quests/QuestWindowTabs.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

class RewardIconCatalog;

class QuestWindowController : public framework::UIPanel,
                              public framework::IControllerHandler<QuestUIWindowController> {
    HF_TYPE_BODY(QuestWindowController)
public:
    static constexpr const char* kSkipSource = "Quest/Skip";
    static constexpr const char* kShopCategory = "Coins";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<QuestUIWindowController>(*this);
    }

    // The shipped catalogue when not set.
    const RewardIconCatalog* iconCatalog = nullptr;
    platform::WeakRef<QuestWindowSkipButton> skipButton;
    platform::WeakRef<QuestWindowCompleteButton> completeButton;
    platform::WeakRef<QuestWindowMentorController> mentorView;
    platform::WeakRef<QuestWindowInfoController> infoPanel;
    platform::WeakRef<QuestWindowQuestSelector> questSelector;
    platform::WeakRef<QuestWindowTabsController> tabs;
    platform::WeakRef<platform::Button> closeButton;

    IQuestInfo* Selected() const { return selected_; }
    QuestType CurrentKind() const { return kind_; }
    IQuestsProvider* Provider(QuestType kind) const;
    bool IsOpen() const;

    void OnChangeActive(bool active);
    void OnCategorySelected(QuestType kind);
    void ShowQuest(IQuestInfo* quest);
    void Skip();
    void HandIn();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    QuestUIWindowController* Controller() const;
    const RewardIconCatalog* Catalog() const;
    void Refresh(QuestType kind);
    void Close();
    void EnsureProviders();

    bool firstOpening_ = true;
    // This opening was announced; cleared when the window closes or is hidden.
    bool announced_ = false;
    IQuestInfo* selected_ = nullptr;
    QuestType kind_ = QuestType::MainPlot;
    std::map<QuestType, std::unique_ptr<IQuestsProvider>> providers_;
    platform::WeakRef<QuestUIWindowController> followed_;
    bool subscribed_ = false;
};
HF_TYPE(QuestWindowController, "Survival.UI.Quests.QuestWindowController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(QuestWindowController, framework::UIPanel, iconCatalog, skipButton, completeButton, mentorView,
                  infoPanel, questSelector, tabs, closeButton)

}  // namespace game::hud
