#include "game/map/neighbor/NeirbornModelAndName.h"

#include <cctype>

#include "game/core/prefs/PrefsStore.h"
#include "game/map/neighbor/NeighborClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Text.h"

namespace game {

namespace {

NeirbornModelAndName*& Current() {
    static NeirbornModelAndName* instance = nullptr;
    return instance;
}

}  // namespace

NeirbornModelAndName::NeirbornModelAndName() { Current() = this; }

NeirbornModelAndName::~NeirbornModelAndName() {
    if (Current() == this) Current() = nullptr;
}

NeirbornModelAndName* NeirbornModelAndName::Instance() { return Current(); }

const std::vector<std::string>& NeirbornModelAndName::Syllables() {
    static const std::vector<std::string> table = {
        "mon", "shi", "ini", "zil", "zag", "ras", "kra", "ili", "one", "mal", "zak", "bal", "bil", "zak", "won",
        "avi", "ish", "gru", "che", "din", "kra", "flo", "tre", "lik", "top", "avi", "du",  "sti", "bat", "yak",
        "vat", "ish", "gre", "tru", "kit", "kat", "was", "gil", "mu",  "len", "dar", "gah", "dez", "kad", "gar",
        "gun", "wil", "all", "run", "son", "li",  "fre", "sen", "fre", "kor", "hsu", "dor", "hov", "not", "mar",
        "rel", "rat", "fan", "dja", "va",  "ani", "kuh", "jak", "ton", "gen", "eva", "do",  "max", "han", "mod",
        "rek", "min", "mur", "far", "kud", "dez", "gar", "el",  "gor", "ort", "var", "art", "uko", "kuv", "nis",
        "zan", "lol", "jak", "ako", "leg", "wod", "wos", "ali", "elu", "ana", "oli", "eva", "iri", "ori", "ala"};
    return table;
}

std::string NeirbornModelAndName::GenerateName() {
    const std::vector<std::string>& table = Syllables();
    const int count = platform::Random::Range(2, 4);
    std::string name;
    for (int i = 0; i < count; ++i)
        name += table[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(table.size())))];
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    generatedName_ = name;
    return name;
}

void NeirbornModelAndName::ShowName() {
    if (platform::Text* label = nameLabel.Get()) label->SetText(currentName_);
}

void NeirbornModelAndName::RefreshName() {
    currentName_ = PrefsStore::GetString(nameKey, kDefaultName);
    ShowName();
    const std::int32_t lastOpen = PrefsStore::GetInt(LastOpenTimeKey(currentName_), 0);
    if (static_cast<std::int64_t>(readySeconds) < static_cast<std::int64_t>(NeighborClock::Now()) - lastOpen)
        if (platform::GameObject* marker = readyMarker.Get()) marker->SetActive(true);
}

void NeirbornModelAndName::ShowModel(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= houseModels.size()) {
        platform::Log::Error("[Neighbor] " + nameKey + " has no house model " + std::to_string(index) + " among " +
                                 std::to_string(houseModels.size()) + ": none is shown",
                             this);
        return;
    }
    houseModelIndex_ = index;
    if (platform::GameObject* model = houseModels[static_cast<std::size_t>(index)].Get()) model->SetActive(true);
}

void NeirbornModelAndName::SetupHouse() {
    if (PrefsStore::GetInt(kAllKey, 0) != 1) return;
    if (!PrefsStore::HasKey(nameKey) || !PrefsStore::HasKey(HouseKey(nameKey))) {
        CreateNeighbour();
        return;
    }
    Invoke(&NeirbornModelAndName::RefreshName, kNameRefreshDelay);
    ShowModel(PrefsStore::GetInt(HouseKey(nameKey), 0));
}

void NeirbornModelAndName::CreateNeighbour() {
    currentName_ = GenerateName();
    PrefsStore::SetString(nameKey, currentName_);
    ShowName();
    if (!houseModels.empty()) {
        houseModelIndex_ = platform::Random::Range(0, static_cast<int>(houseModels.size()));
        ShowModel(houseModelIndex_);
    }
    PrefsStore::SetInt(HouseKey(nameKey), houseModelIndex_);
    Invoke(&NeirbornModelAndName::RefreshName, kNameRefreshDelay);
}

void NeirbornModelAndName::HideAllHouses() {
    for (const auto& model : houseModels)
        if (platform::GameObject* shown = model.Get()) shown->SetActive(false);
}

void NeirbornModelAndName::Start() {
    RefreshName();
    SetupHouse();
}

}  // namespace game
