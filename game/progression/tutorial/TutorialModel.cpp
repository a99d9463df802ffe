/*
 * Builds one entity per usable tutorial row and keeps the saved lists of active and completed ids.
 * Initialize, and InjectData after it, run Build, which checks the tutorial rows against the
 * trigger rows, so both tables must be in place by then. ActivateTutorial and CompleteTutorial
 * change the saved lists and set dirty_; Update then saves them, or OnDestroyed if no Update came
 * in between. Lookups hand out pointers to entities owned by tutorials_, which last until the next
 * Build.
 */
#include "game/progression/tutorial/TutorialModel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "framework/core/ArchitectureCore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game::tutorial {
namespace {

// Text of nothing but blanks gives an empty string. For " 7 " both searches stop at index 1, so
// one character is kept.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The whole text must be one 32-bit integer. "12a" fails because reading stops before the end, a
// number out of range sets the error, and a leading space or "+" is not accepted, so callers trim
// first.
std::optional<std::int32_t> ReadInt(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

// "x;y" in integers.
std::optional<platform::Vector2> ReadOffset(const std::string& text) {
    // Splits at the first ';': "10; -20" gives (10, -20), while "1;2;3" fails because "2;3" is not
    // an integer.
    const auto split = text.find(';');
    if (split == std::string::npos) return std::nullopt;
    const auto x = ReadInt(Trim(std::string_view(text).substr(0, split)));
    const auto y = ReadInt(Trim(std::string_view(text).substr(split + 1)));
    if (!x || !y) return std::nullopt;
    return platform::Vector2(static_cast<float>(*x), static_cast<float>(*y));
}

void AddOnce(std::vector<std::string>& set, const std::string& id) {
    if (std::find(set.begin(), set.end(), id) == set.end()) set.push_back(id);
}

bool Contains(const std::vector<std::string>& set, const std::string& id) {
    return std::find(set.begin(), set.end(), id) != set.end();
}

std::string Where(std::size_t row, const std::string& id, const char* field) {
    return std::string("[Tutorial] ") + TutorialModel::kTable + " row " + std::to_string(row) + " ('" + id +
           "') field " + field + ": ";
}

}  // namespace

// Blank pieces are kept as empty ids: "a, b" gives "a" and "b", but "a," gives "a" and "". Build
// looks each piece up among the trigger ids, so a stray comma is reported there instead of being
// skipped. Only a text of length zero gives an empty list.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        ids.push_back(Trim(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos
                                                                                              : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

void TutorialModel::InjectData(TutorialState data) {
    data_ = std::move(data);
    // Before Initialize the data is just stored, since Initialize builds anyway. Afterwards new
    // data replaces every entity, and pointers taken earlier are no longer valid.
    if (initialized_) Build();
}

void TutorialModel::Initialize() {
    framework::SceneModel::Initialize();
    Build();
    initialized_ = true;
}

void TutorialModel::Build() {
    // The older numeric lists are read once.
    if (!data_.ActiveTutorials.empty() || !data_.CompletedTutorials.empty()) {
        // The number 7 becomes the id "7", and AddOnce keeps an id that is already in the text
        // list from appearing twice. Clearing the numeric lists afterwards makes the next Build
        // skip this step.
        for (std::int32_t id : data_.ActiveTutorials) AddOnce(data_.StringActiveTutorials, std::to_string(id));
        for (std::int32_t id : data_.CompletedTutorials) AddOnce(data_.StringCompletedTutorials, std::to_string(id));
        data_.ActiveTutorials.clear();
        data_.CompletedTutorials.clear();
        dirty_ = true;
    }
    // Lets holders of entity pointers notice that the entities were replaced; TutorialController
    // compares this number before each pass.
    ++generation_;
    // Destroys the old entities, so the two containers of raw pointers to them are emptied with
    // it.
    tutorials_.clear();
    inTableOrder_.clear();
    startedBy_.clear();
    std::unordered_set<std::string> triggerIds;
    // With no trigger rows no tutorial is kept, because each needs at least one start trigger with
    // a known id.
    for (const TriggerConfig& trigger : triggerRows_) triggerIds.insert(trigger.Id);
    std::unordered_set<std::string> rowIds;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TutorialConfig& row = rows_[i];
        // The id is taken before the row is checked. A later row of the same id is thus refused
        // even when the first turns out unusable, and the prune below still knows the id.
        if (!rowIds.insert(row.Id).second) {
            platform::Log::Error(Where(i, row.Id, "Id") + "the id is already used by an earlier row; this row is left out");
            continue;
        }
        // Cleared by any bad list, but the remaining lists are still read, so one build logs all
        // the list errors of a row.
        bool usable = true;
        // An empty list is an error just for the start and complete triggers; an empty show list
        // means no extra condition.
        auto readList = [&](const std::string& text, const char* field, bool required) {
            std::vector<std::string> ids = SplitIds(text);
            if (required && ids.empty()) {
                platform::Log::Error(Where(i, row.Id, field) + "the list is empty; the tutorial is left out");
                usable = false;
            }
            for (const std::string& id : ids)
                if (!triggerIds.contains(id)) {
                    platform::Log::Error(Where(i, row.Id, field) + "'" + id + "' names no trigger; the tutorial is left out");
                    usable = false;
                }
            return ids;
        };
        auto start = readList(row.StartTriggersId, "StartTriggersId", true);
        auto show = readList(row.ShowConditionsId, "ShowConditionsId", false);
        auto complete = readList(row.CompleteTriggersAnyId, "CompleteTriggersAnyId", true);
        if (!usable) continue;
        auto entity = std::make_unique<TutorialEntity>(row, std::move(start), std::move(show), std::move(complete));
        // A bad layout text costs the tutorial its offset, not its place in the table. Both halves
        // must read: "5;x" gives (0, 0), not (5, 0).
        auto offset = [&](const std::string& text, const char* field) {
            if (auto value = ReadOffset(text)) return *value;
            platform::Log::Error(Where(i, row.Id, field) + "'" + text + "' is not two integers \"x;y\"; it reads 0");
            return platform::Vector2();
        };
        entity->arrowOffset = offset(row.ArrowOffset, "ArrowOffset");
        entity->messageOffset = offset(row.MessageOffset, "MessageOffset");
        if (auto rotation = ReadInt(Trim(row.ArrowRotation))) {
            entity->arrowRotation = static_cast<float>(*rotation);
        } else {
            platform::Log::Error(Where(i, row.Id, "ArrowRotation") + "'" + row.ArrowRotation +
                                 "' is not an integer; it reads 0");
        }
        // Taken before the move below, which leaves entity null. The emplace finds no earlier
        // entry, as repeated ids were skipped above.
        TutorialEntity* added = entity.get();
        tutorials_.emplace(row.Id, std::move(entity));
        inTableOrder_.push_back(added);
        for (const std::string& id : added->StartTriggersId()) {
            // A start list such as "a,a" enters the tutorial once under a, so
            // GetTutorialsStartedBy does not return it twice.
            auto& list = startedBy_[id];
            if (std::find(list.begin(), list.end(), added) == list.end()) list.push_back(added);
        }
    }
    // Saved ids of rows that were left out stay; ids no row names go, unless
    // the table is missing or empty.
    if (!rows_.empty()) {
        // With rows "1" and "2", the saved ids "2" and "9" shrink to "2". The size falls from 2 to
        // 1, which marks the model for saving; an unchanged list causes no write.
        auto prune = [&](std::vector<std::string>& set) {
            const auto before = set.size();
            std::erase_if(set, [&](const std::string& id) { return !rowIds.contains(id); });
            if (set.size() != before) dirty_ = true;
        };
        prune(data_.StringCompletedTutorials);
        prune(data_.StringActiveTutorials);
    }
}

// Null for a saved id whose row was left out, so code that walks the saved lists has to test the
// result.
TutorialEntity* TutorialModel::Find(const std::string& tutorialId) const {
    const auto found = tutorials_.find(tutorialId);
    return found == tutorials_.end() ? nullptr : found->second.get();
}

TutorialEntity& TutorialModel::GetTutorial(const std::string& tutorialId) const {
    TutorialEntity* entity = Find(tutorialId);
    if (!entity) throw platform::KeyNotFoundError("No tutorial has the id " + tutorialId);
    return *entity;
}

// Fills the caller's list and returns that same list, in the order the tutorials became active.
// Ids without an entity are skipped.
std::vector<TutorialEntity*>& TutorialModel::GetActiveTutorials(std::vector<TutorialEntity*>& list) const {
    list.clear();
    for (const std::string& id : data_.StringActiveTutorials)
        if (TutorialEntity* entity = Find(id)) list.push_back(entity);
    return list;
}

// Looks at active tutorials only, so one that has not started is not held by its blocker.
std::vector<TutorialEntity*> TutorialModel::GetTutorialsHiddenBy(const std::string& blockerId) const {
    std::vector<TutorialEntity*> result;
    for (const std::string& id : data_.StringActiveTutorials)
        if (TutorialEntity* entity = Find(id); entity && entity->DisplayingBlockerId() == blockerId)
            result.push_back(entity);
    return result;
}

// An unknown trigger gets a shared empty list, so the reference is valid either way. A list from
// startedBy_ lasts until the next Build.
const std::vector<TutorialEntity*>& TutorialModel::GetTutorialsStartedBy(const std::string& triggerId) const {
    static const std::vector<TutorialEntity*> none;
    const auto found = startedBy_.find(triggerId);
    return found == startedBy_.end() ? none : found->second;
}

// A repeated call changes nothing and causes no save. Availability, triggers and earlier
// completion are not tested here; RunPass does that through CanStart.
void TutorialModel::ActivateTutorial(const TutorialEntity& tutorial) {
    if (Contains(data_.StringActiveTutorials, tutorial.Id())) return;
    data_.StringActiveTutorials.push_back(tutorial.Id());
    dirty_ = true;
}

void TutorialModel::CompleteTutorial(const TutorialEntity& tutorial) {
    // AddOnce keeps the completed list free of duplicates when a tutorial is completed again.
    AddOnce(data_.StringCompletedTutorials, tutorial.Id());
    std::erase(data_.StringActiveTutorials, tutorial.Id());
    // Saved at the next frame like a start, so a crash cannot bring it back.
    dirty_ = true;
}

bool TutorialModel::IsActive(const TutorialEntity& tutorial) const {
    return Contains(data_.StringActiveTutorials, tutorial.Id());
}

bool TutorialModel::IsCompleted(const TutorialEntity& tutorial) const { return IsCompleted(tutorial.Id()); }

bool TutorialModel::IsCompleted(const std::string& tutorialId) const {
    return Contains(data_.StringCompletedTutorials, tutorialId);
}

void TutorialModel::Update() {
    // Several changes between two updates are written by one save.
    if (dirty_) Save();
}

void TutorialModel::Save() {
    // Cleared before OnSaved is raised, so a change made by a listener marks the model again and
    // is saved by a later Update.
    dirty_ = false;
    Serialize();
    // A start or a completion is rare and must survive a kill of the process.
    platform::PlayerPrefs::Save();
    OnSaved.Invoke();
}

void TutorialModel::OnDestroyed() {
    // Saves before the base class is torn down, and only if a change is still waiting.
    if (dirty_ && IsCoreAlive()) Save();
    framework::SceneModel::OnDestroyed();
}

// A core that exists is not enough: its state manager must be the one this model uses. A model
// left over from an earlier core therefore does not save into a new one, and a null manager counts
// as not alive.
bool TutorialModel::IsCoreAlive() const {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core && GetStateManager() && core->GetStateManager() == GetStateManager();
}

}  // namespace game::tutorial
