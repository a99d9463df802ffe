/*
 * Supplies the fixed data the quest slots are built from: shared lists of places and items, and
 * two builders that turn compact rows into slots. Rows point into the shared lists by position, so
 * the order of those lists is part of the data. The lists are built once and handed out by
 * reference, while each builder call makes a new set of slots. Slot order matters as well, because
 * Quest keeps a slot's fields under its index; the raider rows follow the twenty adventurer slots,
 * so raider row 3 is slot 23. The name functions give the enum texts that go into the raider quest
 * keys.
 */
#include "game/progression/quests/slots/QuestSlotTables.h"

#include <string>

#include "platform/runtime/Random.h"

namespace game {

// The names stand in the order of the enum's values, so a new type needs its name at the same
// position. Changing a text also changes the keys GetQuestKey builds.
const char* QuestSlotTypeName(QuestSlotType type) {
    static constexpr std::array<const char*, 12> kNames{
        "Dynamic",     "DynamicLocation", "Static",   "TakeItem", "Kill_All",       "Kill_Zikhtel",
        "Kill_Leaper", "Kill_Flush",      "CompleteQuestAdventurer", "Craft", "GetCoordinates", "ShareLoot"};
    const auto at = static_cast<std::size_t>(type);
    // A value beyond the table, including a negative one turned huge by the cast, gets "Static"
    // instead of reading past the end.
    return at < kNames.size() ? kNames[at] : "Static";
}

// None and any unknown value share one text, so a kill-all job in the laboratory has a key ending
// in "_None".
const char* LocationDifficultyName(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return "Easy";
    case Difficulty::Medium: return "Medium";
    case Difficulty::Hard: return "Hard";
    default: return "None";
    }
}

const std::vector<QuestLocation>& QuestSlotTables::Locations() {
    using D = Difficulty;
    // Slot rows use these positions, so new places belong at the end. A scene name alone does not
    // identify an entry: Level02 stands at 1, 3 and 5, with a different difficulty each time.
    static const std::vector<QuestLocation> kLocations{
        {"AbandonedLaboratory", "Destinations_Name/Pinery", D::None},
        {"Level02", "Destinations_Name/Pinery", D::Easy},
        {"Level03", "Destinations_Name/FarCliffs", D::Easy},
        {"Level02", "Destinations_Name/ForestFar", D::Medium},
        {"Level03", "Destinations_Name/HighRidge", D::Medium},
        {"Level02", "Destinations_Name/ForestChared", D::Hard},
        {"Level03", "Destinations_Name/DeepRavine", D::Hard},
        {"bunker_01", "Destinations_Name/LargeMilitaryBunker", D::None},
        {"bunker_01_floor1", "Destinations_Name/LargeMilitaryBunker", D::None},
        {"TentTown", "Destinations_Name/TentTown", D::None},
        {"CKS_floor1", "Destinations_Name/RadarStationCenter", D::None},
        {"CKS", "Destinations_Name/RadarStationCenter", D::None},
    };
    return kLocations;
}

const std::vector<QuestThing>& QuestSlotTables::Items() {
    // Also addressed by position: row 16 is {22, 22}. The {0, 0} entry holds position 10, and
    // removing it would shift every item after it.
    static const std::vector<QuestThing> kItems{
        {235, 175}, {236, 176}, {237, 177}, {238, 178}, {239, 179}, {240, 180}, {241, 181}, {242, 182},
        {243, 188}, {244, 185}, {0, 0},     {351, 189}, {322, 190}, {339, 187}, {249, 191}, {250, 183},
        {22, 22},   {21, 21},   {190, 190}, {196, 196}, {130, 130}, {202, 202}, {131, 131}, {40, 40},
        {98, 98},   {83, 83},   {52, 52},   {117, 117}, {336, 336}, {337, 337},
    };
    return kItems;
}

// Slots 0 to 4 start without an item, and the other fifteen take theirs from the row table. Slot
// 7, for example, has row 9 and so gets {244, 185}.
std::vector<QuestTask> QuestSlotTables::AdventurerSlots() {
    // Item row of each slot; -1: a dynamic slot, drawn later.
    static constexpr std::array<int, kAdventurerSlots> kItemRow{-1, -1, -1, -1, -1, 15, 15, 9,  11, 12,
                                                                13, 13, 14, 14, 11, 11, 11, 12, 14, 14};
    std::vector<QuestTask> slots;
    for (int i = 0; i < kAdventurerSlots; ++i) {
        QuestTask slot;
        slot.message = "Quest_popup/Task_" + std::to_string(i);
        slot.status = QuestSlotStatus::Out;
        slot.stater = QuestSlotStater::Adventurer;
        slot.type = i < 5 ? QuestSlotType::Dynamic : i < 10 ? QuestSlotType::DynamicLocation : QuestSlotType::Static;
        // Slots 7 to 9 name no place of their own; the dynamic rule gives them one.
        if (i < 7 || i > 9) slot.location = Locations()[0];
        // The test must precede the cast, since -1 would become an enormous index.
        if (kItemRow[i] >= 0) slot.item = Items()[static_cast<std::size_t>(kItemRow[i])];
        slots.push_back(std::move(slot));
    }
    return slots;
}

// Each kill-all row takes one draw from the caller's source to choose its description. Adding or
// moving such a row therefore changes what later draws from that source return.
std::vector<QuestTask> QuestSlotTables::RaiderSlots(platform::RandomSource& draws) {
    using T = QuestSlotType;
    using G = QuestSlotGroup;
    // A location or item of -1 means the job has none. The quest number selects the texts and is
    // not the slot index: quest 1 is the fourth row.
    struct Row {
        int quest;  // 0: the kill-all row
        T type;
        int location;
        int item;
        int count;
        G group;
        int price;
        int weight;
    };
    // Rows are tied to saved slots by their position, so inserting one in the middle would hand a
    // slot's stored state to another job. Weights count relative to the same group: quest 8 has 50
    // of Green's 380, about 13 percent on a first draw with no slot inert.
    static constexpr std::array<Row, 24> kRows{{
        {0, T::Kill_All, 0, -1, 0, G::Red, 100, 50},
        {0, T::Kill_All, 1, -1, 0, G::Red, 100, 40},
        {0, T::Kill_All, 6, -1, 0, G::Red, 100, 30},
        {1, T::Kill_Zikhtel, -1, -1, 5, G::Yellow, 50, 50},
        {2, T::Craft, -1, 16, 5, G::Yellow, 50, 30},
        {3, T::Kill_Leaper, -1, -1, 3, G::Yellow, 50, 50},
        {4, T::Kill_Flush, -1, -1, 5, G::Yellow, 50, 30},
        {5, T::TakeItem, -1, 18, 1, G::Yellow, 50, 40},
        {6, T::CompleteQuestAdventurer, -1, -1, 2, G::Yellow, 50, 50},
        {7, T::Craft, -1, 17, 10, G::Green, 30, 40},
        {8, T::Craft, -1, 20, 1, G::Green, 20, 50},
        {9, T::Craft, -1, 21, 5, G::Green, 20, 30},
        {10, T::Craft, -1, 22, 1, G::Green, 20, 50},
        {11, T::TakeItem, -1, 23, 1, G::Green, 20, 40},
        {12, T::TakeItem, -1, 24, 3, G::Green, 20, 50},
        {13, T::TakeItem, -1, 25, 3, G::Green, 15, 40},
        {14, T::TakeItem, -1, 26, 1, G::Green, 15, 40},
        {15, T::TakeItem, -1, 27, 3, G::Green, 15, 40},
        {16, T::GetCoordinates, -1, -1, 0, G::None, 0, 40},
        {17, T::ShareLoot, -1, -1, 0, G::None, 0, 40},
        {18, T::Craft, -1, 29, 1, G::Yellow, 50, 40},
        {19, T::Craft, -1, 28, 1, G::Yellow, 50, 40},
        {20, T::Craft, -1, 29, 2, G::Yellow, 50, 40},
        {21, T::Craft, -1, 28, 2, G::Yellow, 50, 40},
    }};
    std::vector<QuestTask> slots;
    for (const Row& row : kRows) {
        QuestTask slot;
        if (row.quest == 0) {
            slot.message = "Raiders/Quest_KillAll_Description_" + std::to_string(draws.Range(1, 3));
            slot.messageShort = "Raiders/Quest_KillAll_Short";
        } else {
            slot.message = "Raiders/Quest_" + std::to_string(row.quest) + "_Description";
            slot.messageShort = "Raiders/Quest_" + std::to_string(row.quest) + "_Short";
        }
        slot.type = row.type;
        // Both branches must be optionals for the expression to compile. Absent places and items
        // stay empty, and GetQuestKey has substitutes for them.
        slot.location = row.location >= 0 ? std::optional(Locations()[static_cast<std::size_t>(row.location)]) : std::nullopt;
        slot.item = row.item >= 0 ? std::optional(Items()[static_cast<std::size_t>(row.item)]) : std::nullopt;
        slot.count = row.count;
        slot.group = row.group;
        slot.price = row.price;
        slot.weight = row.weight;
        slot.stater = QuestSlotStater::Raiders;
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace game
