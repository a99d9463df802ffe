/*
 * Serves achievement calls from two sets of data joined by id: the descriptions in entries_ and
 * the player's progress in progress_. Construction reads both files; after that the calls work in
 * memory, and each accepted change rewrites the whole progress file before the outcome callback
 * runs. Progress whose id is not described is kept and written back, but the screen does not show
 * it. The calls share this state without a lock, so they must not run at the same time on several
 * threads.
 */
#include "platform/device/DesktopAchievementsClient.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"

namespace platform {

namespace {

using nlohmann::json;

// Returns false when the file cannot be opened or the stream goes bad while reading. An empty file
// counts as read and gives an empty text, which the JSON parser then rejects.
bool ReadWhole(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

}  // namespace

DesktopAchievementsClient::DesktopAchievementsClient(std::filesystem::path descriptionsFile,
                                                     std::filesystem::path storeFile)
    : descriptionsFile_(std::move(descriptionsFile)), storeFile_(std::move(storeFile)) {
    ReadDescriptions();
    ReadStore();
}

void DesktopAchievementsClient::ReadDescriptions() {
    std::string text;
    if (!ReadWhole(descriptionsFile_, text)) {
        Log::Error("The achievement descriptions " + descriptionsFile_.string() + " cannot be read");
        return;
    }
    try {
        const json root = json::parse(text);
        // Filled aside and moved into entries_ after the last item has passed, so one bad item
        // leaves the list empty rather than half filled.
        std::vector<Entry> entries;
        for (const json& item : root.at("Achievements")) {
            Entry entry;
            // Only the id is required: at throws when the field is missing, while value falls back
            // to its default. A field that is present with the wrong type throws in both cases.
            entry.description.id = item.at("Id").get<std::string>();
            entry.description.unachievedDescription = item.value("Locked", std::string());
            entry.description.achievedDescription = item.value("Unlocked", std::string());
            entry.description.points = item.value("Points", std::uint64_t{0});
            entry.totalSteps = item.value("Steps", std::int64_t{0});
            if (entry.description.id.empty()) throw std::runtime_error("an achievement has an empty \"Id\"");
            entries.push_back(std::move(entry));
        }
        entries_ = std::move(entries);
    } catch (const std::exception& error) {
        Log::Error("The achievement descriptions " + descriptionsFile_.string() + " are malformed: " + error.what());
    }
}

void DesktopAchievementsClient::ReadStore() {
    std::error_code ec;
    // A store that does not exist yet is no error; progress stays empty and nothing is logged.
    if (!std::filesystem::exists(storeFile_, ec)) return;
    std::string text;
    try {
        // Thrown so that a failed read takes the same path as a malformed file.
        if (!ReadWhole(storeFile_, text)) throw std::runtime_error("cannot be read");
        std::map<std::string, AchievementProgress> progress;
        const json root = json::parse(text);
        for (const auto& [id, item] : root.at("Achievements").items()) {
            AchievementProgress p;
            p.revealed = item.at("Revealed").get<bool>();
            p.unlocked = item.at("Unlocked").get<bool>();
            p.steps = item.at("Steps").get<std::int64_t>();
            progress[id] = p;
        }
        progress_ = std::move(progress);
    } catch (const std::exception& error) {
        // Kept aside rather than overwritten, so nothing the player earned is lost for good.
        std::filesystem::path aside = storeFile_;
        aside += ".unreadable";
        std::filesystem::rename(storeFile_, aside, ec);
        Log::Warning("The achievements file " + storeFile_.string() + " is unreadable (" + error.what() +
                     "); kept as " + aside.string() + ", starting empty");
        progress_.clear();
    }
}

// A failure is logged, not returned. The change stays in progress_, so the next write that
// succeeds saves it as well.
void DesktopAchievementsClient::WriteStore() const {
    json items = json::object();
    for (const auto& [id, p] : progress_)
        items[id] = json{{"Revealed", p.revealed}, {"Unlocked", p.unlocked}, {"Steps", p.steps}};
    std::error_code ec;
    // A bare file name has no parent folder to create. The result is not checked here because a
    // missing folder makes the open below fail, which is logged.
    if (storeFile_.has_parent_path()) std::filesystem::create_directories(storeFile_.parent_path(), ec);
    // Written beside and then moved over, so a crash mid-write leaves the old file.
    std::filesystem::path temporary = storeFile_;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename, so buffered bytes reach the
        // temporary file before it takes the store's name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json{{"Achievements", items}}.dump();
        if (!out) {
            Log::Error("The achievements file " + temporary.string() + " cannot be written");
            return;
        }
    }
    std::filesystem::rename(temporary, storeFile_, ec);
    if (ec) Log::Error("The achievements file " + storeFile_.string() + " cannot be replaced: " + ec.message());
}

// The first match wins when an id is listed twice. The pointer leads into entries_, which is
// filled during construction and not changed afterwards.
const DesktopAchievementsClient::Entry* DesktopAchievementsClient::Find(const std::string& achievementId) const {
    for (const Entry& entry : entries_)
        if (entry.description.id == achievementId) return &entry;
    return nullptr;
}

// Uses find rather than the index operator, so that asking about an id does not add a record that
// WriteStore would then save.
AchievementProgress DesktopAchievementsClient::Progress(const std::string& achievementId) const {
    auto it = progress_.find(achievementId);
    return it == progress_.end() ? AchievementProgress{} : it->second;
}

// The outcome tells whether the id is described, not whether anything changed: a second unlock
// also reports true and rewrites the file. The step count is left as it is.
void DesktopAchievementsClient::Unlock(const std::string& achievementId, Outcome outcome) {
    const bool known = Find(achievementId) != nullptr;
    if (known) {
        AchievementProgress& p = progress_[achievementId];
        p.unlocked = true;
        p.revealed = true;
        WriteStore();
    }
    if (outcome) outcome(known);
}

void DesktopAchievementsClient::Reveal(const std::string& achievementId, Outcome outcome) {
    const bool known = Find(achievementId) != nullptr;
    if (known) {
        progress_[achievementId].revealed = true;
        WriteStore();
    }
    if (outcome) outcome(known);
}

void DesktopAchievementsClient::Increment(const std::string& achievementId, int stepsToAdd, Outcome outcome) {
    const Entry* entry = Find(achievementId);
    const bool accepted = entry && stepsToAdd > 0;
    if (accepted) {
        AchievementProgress& p = progress_[achievementId];
        p.steps += stepsToAdd;
        p.revealed = true;
        // With a total of 10 and 8 steps earned, adding 3 gives 11, which reaches the total and
        // unlocks. Steps are not capped, so the screen then shows 11/10. With a total of 0 the
        // steps are counted but do not unlock anything.
        if (entry->totalSteps > 0 && p.steps >= entry->totalSteps) p.unlocked = true;
        WriteStore();
    }
    if (outcome) outcome(accepted);
}

void DesktopAchievementsClient::ShowAchievementsScreen() {
    int unlocked = 0;
    // Counted over the descriptions rather than over progress_, so the count cannot exceed the
    // number of entries.
    for (const Entry& entry : entries_) unlocked += Progress(entry.description.id).unlocked ? 1 : 0;
    Log::Info("Achievements screen: " + std::to_string(unlocked) + " of " + std::to_string(entries_.size()) +
              " unlocked");
    for (const Entry& entry : entries_) {
        const AchievementProgress p = Progress(entry.description.id);
        const std::string& text = p.unlocked ? entry.description.achievedDescription : entry.description.unachievedDescription;
        std::string line = "  " + entry.description.id + (p.unlocked ? " [unlocked] " : " [locked] ") + text;
        if (entry.totalSteps > 0) line += " (" + std::to_string(p.steps) + "/" + std::to_string(entry.totalSteps) + ")";
        Log::Info(line);
    }
}

// Calls back before returning, with a copy of the descriptions that the receiver owns; the step
// totals are not part of it.
void DesktopAchievementsClient::LoadDescriptions(std::function<void(std::vector<AchievementDescription>)> callback) {
    std::vector<AchievementDescription> list;
    list.reserve(entries_.size());
    for (const Entry& entry : entries_) list.push_back(entry.description);
    if (callback) callback(std::move(list));
}

}  // namespace platform
