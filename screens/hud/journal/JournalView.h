#pragma once
// The journal popup: what the player has learned about the enemy kinds and
// the infection. Each note found unlocks one entry, the ten enemy entries
// first, then the seven lore entries; the notes controller says how many when
// it opens the notes tab (Show) and when it closes it (the view hides).
//
// The enemies tab shows only once a note is found, the lore tab only once the
// enemy entries are all unlocked, and then it opens first. A fill replaces
// the content's pages and the pager lays them out again from the first page.

#include <cstdint>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/hud/journal/JournalEntry.h"
#include "screens/hud/journal/JournalEntryView.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/scrolling/ScrollSnapView.h"

namespace game::hud {

class JournalView : public framework::UIContainer, public framework::IControllerHandler<NoteController> {
    HF_TYPE_BODY(JournalView)
public:
    static constexpr int kEnemyEntries = 10;
    static constexpr int kLoreEntries = 7;

    platform::WeakRef<platform::Toggle> enemiesTab;
    platform::WeakRef<platform::Toggle> loreTab;
    platform::WeakRef<JournalEntryView> enemyTemplate;
    platform::WeakRef<JournalEntryView> loreTemplate;
    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<scrolling::HorizontalElementScrolling> scroller;  // optional
    platform::WeakRef<scrolling::ScrollSnapView> pager;                 // optional
    std::vector<platform::Sprite*> portraits;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIContainer::ListControllerHandlers(list);
        list.Add<NoteController>(*this);
    }

    void Show(std::int32_t count);
    void Hide() { SetActive(false); }
    void SelectEnemiesTab();
    void SelectLoreTab();

    std::int32_t NotesCount() const { return count_; }
    const std::vector<JournalEntry>& EnemyEntries() const { return enemies_; }
    const std::vector<JournalEntry>& LoreEntries() const { return lore_; }

protected:
    void OnCreated() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    NoteController* Notes() const;
    void BuildEntries();
    void Refresh();
    void Fill(const std::vector<JournalEntry>& list, JournalEntryView* entryTemplate, int n);
    void OnEnemiesTabChanged(bool on);
    void OnLoreTabChanged(bool on);

    std::vector<JournalEntry> enemies_;
    std::vector<JournalEntry> lore_;
    std::int32_t count_ = 0;
    platform::Connection opened_;
    platform::Connection closed_;
    platform::WeakRef<platform::Toggle> listenedEnemies_;
    platform::WeakRef<platform::Toggle> listenedLore_;
};
HF_TYPE(JournalView, "Survival.UI.Journal.JournalView", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(JournalView, framework::UIContainer, enemiesTab, loreTab, enemyTemplate, loreTemplate, content,
                  scroller, pager, portraits)

}  // namespace game::hud
