/*
 * Reads a line of music word by word into notes measured in steps. Each word is placed at the
 * running step count and then moves it on by its own length, so a rest is simply a word that adds
 * no note. Reading stops at the first word that makes no sense, leaving the error beside the notes
 * read so far.
 */
#include "engine/Audio/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

constexpr int MaxStepsPerWord = 256;
constexpr float SoftBeat = 0.45f;

std::optional<float> FrequencyOf(std::string_view name) {
    // A letter's place in this string is its semitones above C: D is 2, A is 9. The underscores
    // stand for the black keys and are refused as names.
    const size_t letter = name.empty() ? name.npos : std::string_view("C_D_EF_G_A_B").find(name.front());
    if (letter == name.npos || name.front() == '_') return std::nullopt;
    int semitone = static_cast<int>(letter);
    name.remove_prefix(1);
    if (name.starts_with('#') || name.starts_with('b')) {
        semitone += name.front() == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    if (name.size() != 1 || name.front() < '0' || name.front() > '8') return std::nullopt;
    // C4 gives 0 - 9 + 0 = -9 semitones, about 261.6 Hz; A3 gives -12, which is 220 Hz.
    const int fromConcertA = semitone - 9 + (name.front() - '4') * 12;
    return 440 * std::exp2(static_cast<float>(fromConcertA) / 12);
}

bool AppendWord(Score& score, std::string_view word) {
    int steps = 1;
    if (const size_t colon = word.find(':'); colon != word.npos) {
        const char* end = word.data() + word.size();
        // A bare trailing colon needs its own test, since from_chars then stops at the end as if
        // all had been read.
        if (std::from_chars(word.data() + colon + 1, end, steps).ptr != end || word.ends_with(':')) return false;
        if (steps < 1 || steps > MaxStepsPerWord) return false;
        word = word.substr(0, colon);
    }
    if (word == "x" || word == "o") {
        score.notes.push_back({score.steps, steps, 0, word == "x" ? 1 : SoftBeat});
    } else if (word != ".") {
        // The notes of a chord share one start and length, and the steps advance once for the
        // whole word.
        for (size_t from = 0, plus = 0; plus != word.npos; from = plus + 1) {
            plus = word.find('+', from);
            const auto frequency = FrequencyOf(word.substr(from, plus - from));
            if (!frequency) return false;
            score.notes.push_back({score.steps, steps, *frequency, 1});
        }
    }
    score.steps += steps;
    return true;
}

} // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word == "|" || AppendWord(score, word)) continue;
        score.error = fmt::format("'{}' is not a note, chord, beat or rest", word);
        break;
    }
    return score;
}

} // namespace Engine
