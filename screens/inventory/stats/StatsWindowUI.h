#pragma once
// The stats window: one section per category of a stats collection, one row
// per stat shown in the interface. Categories go to three sections by name
// ("Default", "Life", "Equipment"); any other category has no section and is
// not shown. Everything is rebuilt whenever the window is shown; a stat that
// changes repaints its own row.
//
// A stat may have a row template of its own, looked up by the definition's
// name in statRowTemplates (the level shows a bare number that pops when it
// rises); any other stat's row is made from rowTemplate. The collection is
// held weakly and its events through connections, so a window or a
// collection may go first.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}
namespace game {
class Stat;
class StatsCollection;
}
namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class ExperienceStatUI;
class StatCategoryUI;

// The row template of the stat whose definition is called statName.
struct StatRowTemplate {
    std::string statName;
    platform::WeakRef<ExperienceStatUI> rowTemplate;
};
HF_RECORD(StatRowTemplate, statName, rowTemplate)

class StatsWindowUI : public platform::Behaviour {
    HF_TYPE_BODY(StatsWindowUI)
public:
    static constexpr const char* kDefaultCategory = "Default";
    static constexpr const char* kLifeCategory = "Life";
    static constexpr const char* kEquipmentCategory = "Equipment";

    platform::WeakRef<ExperienceStatUI> rowTemplate;
    platform::WeakRef<StatCategoryUI> categoryTemplate;
    platform::WeakRef<platform::RectTransform> defaultContainer;
    platform::WeakRef<platform::RectTransform> lifeContainer;
    platform::WeakRef<platform::RectTransform> equipmentContainer;
    std::vector<StatRowTemplate> statRowTemplates;

    StatsCollection* Stats() const { return stats_.Get(); }
    void SetStats(StatsCollection* collection);
    void RepaintAll();
    // The row showing the stat, or null.
    ExperienceStatUI* RowOf(const Stat& stat) const;
    windows::UIWindow* Window() const { return window_.Get(); }
    // The template a stat's row is made from: its own when listed, else rowTemplate.
    ExperienceStatUI* TemplateFor(const Stat& stat) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::RectTransform* SectionFor(const std::string& category) const;
    void StatChanged(Stat& stat);
    void Unsubscribe();

    platform::WeakRef<StatsCollection> stats_;
    platform::WeakRef<windows::UIWindow> window_;
    platform::Connection valueChanged_;
    platform::Connection levelChanged_;
    std::unordered_map<const Stat*, platform::WeakRef<ExperienceStatUI>> rows_;
};
HF_TYPE(StatsWindowUI, "Tessary.Inventory.UI.StatsWindowUI", HF_BASES(platform::Behaviour))
HF_RECORD(StatsWindowUI, rowTemplate, categoryTemplate, defaultContainer, lifeContainer, equipmentContainer,
          statRowTemplates)

}  // namespace game::inventory
