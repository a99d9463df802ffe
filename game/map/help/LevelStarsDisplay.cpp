#include "game/map/help/LevelStarsDisplay.h"

#include <initializer_list>

namespace game {

namespace {
void Set(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowPictures(const LevelStarsDisplay::Group& group, std::initializer_list<std::size_t> numbers) {
    for (std::size_t number : numbers)
        if (number >= 1 && number <= group.size()) Set(group[number - 1].Get(), true);
}

// Pictures of a group by value; other values show none.
void ShowValue(const LevelStarsDisplay::Group& group, std::int32_t value) {
    if (value == 1) ShowPictures(group, {1, 4});
    else if (value == 2) ShowPictures(group, {1, 2, 4, 5});
    else if (value == 3) ShowPictures(group, {1, 2, 3, 4, 5, 6});
}
} // namespace

void LevelStarsDisplay::Show() {
    for (const auto& picture : levelGroup) Set(picture.Get(), false);
    for (const Group& group : starGroups)
        for (const auto& picture : group) Set(picture.Get(), false);
    Set(final.Get(), false);
    Set(notFinal.Get(), true);

    ShowValue(levelGroup, level);
    if (level == 3) ShowPictures(levelGroup, {1, 2, 3, 4, 5, 6});
    if (level == 4) {
        Set(notFinal.Get(), false);
        Set(final.Get(), true);
    }
    for (std::size_t i = 0; i < starGroups.size(); ++i) ShowValue(starGroups[i], stars[i]);
}

} // namespace game
