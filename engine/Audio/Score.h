#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A line of music. Its text is a row of words, each one step long unless it ends in `:steps`:
/// a note (`C4`, `F#3`, `Bb2`), a chord (`A3+C4+E4`), a beat at the layer's own pitch (`x`, or `o` for a soft one)
/// or a rest (`.`). Bar lines (`|`) are there for the reader.
struct Score {
    struct Note {
        int start = 0;       ///< In steps.
        int steps = 1;       ///< How long it is held.
        float frequency = 0; ///< Hz; 0 for a beat.
        float strength = 1;
    };

    std::vector<Note> notes;
    int steps = 0;     ///< Length of the whole line.
    std::string error; ///< What stopped the reading; empty when all of it was understood.

    static Score Parse(std::string_view text);
};

} // namespace Engine
