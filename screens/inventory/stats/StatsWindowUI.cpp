/*
 * Draws a stats collection as sections and rows and keeps the rows current. SetStats binds the
 * collection, the window's show event runs RepaintAll, and that rebuilds the sections and records
 * in rows_ which row belongs to which stat. Change events then pass through StatChanged to that
 * one row. The show listener lives from OnEnable to OnDisable, the collection's connections until
 * SetStats or OnDestroy drops them.
 */
#include "screens/inventory/stats/StatsWindowUI.h"

#include <vector>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {
namespace {

// Destroyed at the end of the frame; taken off the section at once so that the
// rebuilt rows are the only ones it lists.
void ClearChildren(platform::RectTransform* section) {
    if (!section) return;
    // Copied first, because unparenting a child changes the list being walked.
    std::vector<platform::Transform*> children(section->GetTransform().Children().begin(),
                                               section->GetTransform().Children().end());
    for (platform::Transform* child : children) {
        platform::GameObject& object = child->GetGameObject();
        // Hidden before it loses its parent, since the object still exists until the frame ends.
        object.SetActive(false);
        child->SetParent(nullptr, false);
        platform::Destroy(object);
    }
}

bool AnyShown(const StatList& stats) {
    for (const auto& stat : stats)
        if (stat && stat->definition().ShowInUI) return true;
    return false;
}

// A copy of an inactive template starts inactive too.
template <class T>
T& MakeFrom(const T& original, platform::Transform& parent) {
    T& copy = platform::Instantiate(original, &parent, false);
    copy.GetGameObject().SetActive(true);
    windows::UIUtility::ResetTransform(copy.GetTransform());
    return copy;
}

}  // namespace

// Without a window among the parents no show listener is added, and RepaintAll runs only when
// called directly.
void StatsWindowUI::Awake() { window_ = GetGameObject().GetComponentInParent<windows::UIWindow>(); }

void StatsWindowUI::OnEnable() {
    if (windows::UIWindow* window = window_.Get()) window->AddOnShow(windows::UIWindow::Listener(this, &StatsWindowUI::RepaintAll));
}

void StatsWindowUI::OnDisable() {
    if (windows::UIWindow* window = window_.Get())
        window->RemoveOnShow(windows::UIWindow::Listener(this, &StatsWindowUI::RepaintAll));
}

void StatsWindowUI::OnDestroy() { Unsubscribe(); }

void StatsWindowUI::Unsubscribe() {
    valueChanged_.Disconnect();
    levelChanged_.Disconnect();
}

// Draws nothing itself. Emptying rows_ means that changes in the new collection find no row until
// RepaintAll has built them. Null just unbinds.
void StatsWindowUI::SetStats(StatsCollection* collection) {
    Unsubscribe();
    stats_ = collection;
    rows_.clear();
    if (!collection) return;
    platform::WeakRef<StatsWindowUI> self(this);
    auto changed = [self](Stat& stat) {
        if (StatsWindowUI* window = self.Get()) window->StatChanged(stat);
    };
    valueChanged_ = collection->OnStatValueChanged.Connect(changed);
    levelChanged_ = collection->OnStatLevelChanged.Connect(changed);
}

platform::RectTransform* StatsWindowUI::SectionFor(const std::string& category) const {
    if (category == kDefaultCategory) return defaultContainer.Get();
    if (category == kLifeCategory) return lifeContainer.Get();
    if (category == kEquipmentCategory) return equipmentContainer.Get();
    return nullptr;
}

void StatsWindowUI::RepaintAll() {
    StatsCollection* collection = stats_.Get();
    ExperienceStatUI* row = rowTemplate.Get();
    // Checked before anything is cleared, so a call that can't rebuild leaves the present rows
    // standing.
    if (!IsActiveAndEnabled() || !row || !collection) return;
    ClearChildren(defaultContainer.Get());
    ClearChildren(lifeContainer.Get());
    ClearChildren(equipmentContainer.Get());
    rows_.clear();
    StatCategoryUI* category = categoryTemplate.Get();
    // Without a category template the sections stay empty.
    if (!category) return;
    for (const auto& [name, stats] : collection->Categories()) {
        // Skips categories whose stats are all hidden, so no heading stands without rows.
        if (!AnyShown(stats)) continue;
        platform::RectTransform* section = SectionFor(name);
        if (!section) continue;
        StatCategoryUI& made = MakeFrom(*category, section->GetTransform());
        made.Repaint(name);
        platform::RectTransform* rowsParent = made.container.Get();
        // A section without a container takes the rows directly under itself.
        platform::Transform& parent = rowsParent ? rowsParent->GetTransform() : made.GetTransform();
        for (const auto& stat : stats) {
            if (!stat || !stat->definition().ShowInUI) continue;
            // TemplateFor can't give null here, as its fallback rowTemplate was checked above.
            ExperienceStatUI& shown = MakeFrom(*TemplateFor(*stat), parent);
            rows_[stat.get()] = &shown;
            // The flag is false for a fresh build and true in StatChanged, which lets a row tell
            // the two apart.
            shown.Repaint(*stat, false);
        }
    }
}

// Changes that arrive while the window is inactive are dropped; the rebuild on the next show reads
// the stats anew.
void StatsWindowUI::StatChanged(Stat& stat) {
    if (!IsActiveAndEnabled() || !rowTemplate) return;
    if (ExperienceStatUI* row = RowOf(stat)) row->Repaint(stat, true);
}

// A listed entry whose template is gone doesn't end the search: later entries of the same name are
// tried, then rowTemplate.
ExperienceStatUI* StatsWindowUI::TemplateFor(const Stat& stat) const {
    for (const StatRowTemplate& entry : statRowTemplates)
        if (entry.statName == stat.definition().StatName)
            if (ExperienceStatUI* own = entry.rowTemplate.Get()) return own;
    return rowTemplate.Get();
}

// The stat's address is only compared as a key, never followed.
ExperienceStatUI* StatsWindowUI::RowOf(const Stat& stat) const {
    auto found = rows_.find(&stat);
    return found == rows_.end() ? nullptr : found->second.Get();
}

}  // namespace game::inventory
