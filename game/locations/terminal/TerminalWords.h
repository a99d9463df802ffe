#pragma once
// The word draw of the terminal's password puzzle: which slots get a word,
// the noise that fills every slot, and the words themselves.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class TerminalWords {
public:
    static constexpr std::size_t kWordCount = 8;
    static constexpr std::size_t kNoiseLength = 7;
    // Words never take the first or the last slot, so eight need ten slots.
    static constexpr std::size_t kMinSlots = kWordCount + 2;
    // Only the first five noise characters are drawn.
    static constexpr std::size_t kNoiseDrawn = 5;

    // A uniform integer in [0, bound).
    using Draw = std::function<int(int bound)>;

    // Eight distinct slot numbers in draw order, none the first or the last;
    // none when there are too few slots.
    static std::optional<std::vector<std::size_t>> DrawSlots(std::size_t slotCount, const Draw& draw);
    // Seven characters drawn from the first five of noiseChars.
    static std::string Noise(const std::string& noiseChars, const Draw& draw);
    // One word per slot, in slot draw order, from wordList without codeWord
    // (when given). Each draw leaves out the working list's last entry.
    static std::vector<std::string> PickWords(std::vector<std::string> wordList, const std::string& codeWord,
                                              const Draw& draw);
};

} // namespace game
