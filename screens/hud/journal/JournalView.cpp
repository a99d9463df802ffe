/*
 * Builds the journal's entry lists from fixed tables and shows as many of them as the note count
 * allows. The notes controller's open event leads to Show, which stores the count, rebuilds the
 * lists and lets Refresh choose a tab; selecting a tab, by code or by the player, ends in Fill,
 * which replaces the pages. The stored count is shared by both tabs, so a later tab change needs
 * no new event. Subscribe and Unsubscribe must stay mirror images of each other.
 */
#include "screens/hud/journal/JournalView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game::hud {

namespace {

// The enemy entries: title and description terms, NPC term, portrait index.
struct EnemyRow {
    const char* title;
    const char* npc;
    // Index into the view's portraits; one outside that list leaves the entry without a sprite.
    int portrait;
};
// The order is the unlocking order. The row count must agree with kEnemyEntries, because the lore
// entries start counting after that number.
constexpr EnemyRow kEnemies[] = {
    {"Journal/Walkers", "NPCs/Bloodless", 10},   {"Journal/Bolters", "NPCs/Flush", 1},
    {"Journal/Moaners", "NPCs/Zikhtel", 6},      {"Journal/Rabid_Dogs", "NPCs/ApocalypseDog", 8},
    {"Journal/Crawlers", "NPCs/Leaper", 4},      {"Journal/Snakeheads", "NPCs/Snakehead", 9},
    {"Journal/Punchers", "NPCs/Jock", 7},        {"Journal/Barbers", "NPCs/Barber", 0},
    {"Journal/Boomers", "NPCs/Sinker", 2},       {"Journal/Butchers", "NPCs/Butcher", 3},
};
// Kept in unlocking order too, with as many titles as kLoreEntries.
constexpr const char* kLore[] = {"Journal/Mind_of_hive",   "Journal/Hierarchy_of_hive", "Journal/Destruction_Syndrome",
                                 "Journal/Key_to_solution", "Journal/Parasite",          "Journal/Mutation",
                                 "Journal/Reproduction"};

void ShowObject(const platform::WeakRef<platform::Toggle>& toggle, bool shown) {
    if (platform::Toggle* t = toggle.Get()) t->GetGameObject().SetActive(shown);
}

void TurnOn(const platform::WeakRef<platform::Toggle>& toggle) {
    // Without notifying: the tab is filled here, not a second time by the listener.
    if (platform::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(true);
}

}  // namespace

void JournalView::OnCreated() {
    UIContainer::OnCreated();
    BuildEntries();
}

// Runs at creation and again on each Show, so the lists are emptied first; otherwise every opening
// would append the entries once more. The description term is derived from the title:
// "Journal/Walkers" gives "Journal/Walkers_Desc".
void JournalView::BuildEntries() {
    enemies_.clear();
    lore_.clear();
    for (const EnemyRow& row : kEnemies) {
        JournalEntry entry{row.title, std::string(row.title) + "_Desc", row.npc, nullptr};
        if (row.portrait >= 0 && static_cast<std::size_t>(row.portrait) < portraits.size())
            entry.sprite = portraits[static_cast<std::size_t>(row.portrait)];
        enemies_.push_back(std::move(entry));
    }
    for (const char* title : kLore) lore_.push_back({title, std::string(title) + "_Desc", "", nullptr});
}

// The controller bound to this view comes first, the shared one is the fallback, and null is
// possible.
NoteController* JournalView::Notes() const {
    if (NoteController* bound = GetController()) return bound;
    return NoteController::Controller();
}

void JournalView::Subscribe() {
    UIContainer::Subscribe();
    if (NoteController* notes = Notes()) {
        // The handlers capture this view, so the connections are kept for Unsubscribe to cut.
        opened_ = notes->OnOpenWindow.Connect([this](std::int32_t count) { Show(count); });
        closed_ = notes->OnCloseWindow.Connect([this] { Hide(); });
    }
    if (platform::Toggle* t = enemiesTab.Get()) {
        t->onValueChanged.AddListener({this, &JournalView::OnEnemiesTabChanged});
        // The toggle actually listened to is remembered, so that Unsubscribe removes the listener
        // from that one even if the public field has since been pointed elsewhere.
        listenedEnemies_ = t;
    }
    if (platform::Toggle* t = loreTab.Get()) {
        t->onValueChanged.AddListener({this, &JournalView::OnLoreTabChanged});
        listenedLore_ = t;
    }
}

void JournalView::Unsubscribe() {
    UIContainer::Unsubscribe();
    opened_.Disconnect();
    closed_.Disconnect();
    if (platform::Toggle* t = listenedEnemies_.Get())
        t->onValueChanged.RemoveListener({this, &JournalView::OnEnemiesTabChanged});
    if (platform::Toggle* t = listenedLore_.Get()) t->onValueChanged.RemoveListener({this, &JournalView::OnLoreTabChanged});
    listenedEnemies_ = {};
    listenedLore_ = {};
}

void JournalView::OnEnemiesTabChanged(bool on) {
    // Being turned off is ignored; only the tab that comes on fills the content.
    if (on) SelectEnemiesTab();
}

void JournalView::OnLoreTabChanged(bool on) {
    if (on) SelectLoreTab();
}

// The count must be stored and the lists rebuilt before Refresh, which reads both.
void JournalView::Show(std::int32_t count) {
    SetActive(true);
    count_ = count;
    BuildEntries();  // the portraits are scene values, set after creation in code
    Refresh();
}

void JournalView::Refresh() {
    ShowObject(enemiesTab, count_ > 0);
    // Strictly greater: with 10 notes the enemies are complete but no lore is unlocked, so the
    // lore tab stays hidden; the 11th note brings it up.
    const bool lore = count_ > kEnemyEntries;
    ShowObject(loreTab, lore);
    if (lore)
        SelectLoreTab();
    else
        SelectEnemiesTab();
}

void JournalView::SelectEnemiesTab() {
    TurnOn(enemiesTab);
    // A count of 12 shows all 10 enemies here and 12 - 10 = 2 entries on the lore tab. A negative
    // count shows none.
    Fill(enemies_, enemyTemplate.Get(), std::clamp<int>(count_, 0, kEnemyEntries));
}

void JournalView::SelectLoreTab() {
    TurnOn(loreTab);
    Fill(lore_, loreTemplate.Get(), std::clamp<int>(count_ - kEnemyEntries, 0, kLoreEntries));
}

void JournalView::Fill(const std::vector<JournalEntry>& list, JournalEntryView* entryTemplate, int n) {
    platform::RectTransform* pages = content.Get();
    if (!pages) return;
    platform::Transform& parent = pages->GetTransform();
    // Taken out of the content at once, so that the new pages are the only ones
    // counted before the old ones are gone at the end of the frame.
    while (parent.ChildCount() > 0) {
        // Children are taken from the end. Detaching each one is what lowers ChildCount and ends
        // the loop, since destruction alone comes later.
        platform::GameObject& old = parent.GetChild(parent.ChildCount() - 1)->GetGameObject();
        old.SetActive(false);
        old.GetTransform().SetParent(nullptr, false);
        platform::Destroy(old);
    }
    if (entryTemplate) {
        // Keeps the index inside the list if the caller's limit and the table ever differ.
        n = std::min<int>(n, static_cast<int>(list.size()));
        for (int i = 0; i < n; ++i) {
            JournalEntryView& entry = platform::Instantiate(*entryTemplate, &parent);
            entry.GetGameObject().SetActive(true);
            entry.Initialize(list[static_cast<std::size_t>(i)], i + 1);
            // Scale and position are reset after parenting, so the page does not keep the
            // template's own values.
            entry.GetTransform().SetLocalScale(platform::Vector3(1, 1, 1));
            entry.GetTransform().SetLocalPosition(platform::Vector3(0, 0, 0));
        }
    }
    pages->GetTransform().SetLocalPosition(platform::Vector3(0, 0, 0));
    if (scrolling::HorizontalElementScrolling* elements = scroller.Get())
        if (elements->Count() > 0) elements->SetOrder(elements->Count(), false);
    // Set up last, when the new pages are in place and can be laid out.
    if (scrolling::ScrollSnapView* snap = pager.Get()) snap->Setup();
}

}  // namespace game::hud
