/*
 * Draws the random parts of the password puzzle. The functions keep no state: all randomness comes
 * through the caller's draw, so the same draws give the same puzzle.
 */
#include "game/locations/terminal/TerminalWords.h"

#include <algorithm>

namespace game {

std::optional<std::vector<std::size_t>> TerminalWords::DrawSlots(std::size_t slotCount, const Draw& draw) {
    if (slotCount < kMinSlots) return std::nullopt;
    std::vector<std::size_t> slots;
    while (slots.size() < kWordCount) {
        // With ten slots the bound is 9, so draws run from 0 to 8; 0 is retried, which leaves
        // slots 1 to 8, just enough for eight distinct ones.
        const int drawn = draw(static_cast<int>(slotCount) - 1);
        if (drawn <= 0) continue;
        const auto slot = static_cast<std::size_t>(drawn);
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    return slots;
}

std::string TerminalWords::Noise(const std::string& noiseChars, const Draw& draw) {
    const std::size_t drawable = std::min(noiseChars.size(), kNoiseDrawn);
    std::string noise;
    if (drawable == 0) return noise;
    for (std::size_t i = 0; i < kNoiseLength; ++i)
        noise += noiseChars[static_cast<std::size_t>(draw(static_cast<int>(drawable)))];
    return noise;
}

std::vector<std::string> TerminalWords::PickWords(std::vector<std::string> wordList, const std::string& codeWord,
                                                  const Draw& draw) {
    if (!codeWord.empty()) std::erase(wordList, codeWord);
    std::vector<std::string> picked;
    // The last entry is never drawn, so a word needs two left in the list.
    while (picked.size() < kWordCount && wordList.size() >= 2) {
        // Two entries give a bound of 1, hence index 0. Nine entries yield eight words, eight
        // yield only seven, so the result can be shorter than kWordCount.
        const auto index = static_cast<std::size_t>(draw(static_cast<int>(wordList.size()) - 1));
        picked.push_back(wordList[index]);
        wordList.erase(wordList.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return picked;
}

} // namespace game
