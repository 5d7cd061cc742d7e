#pragma once

#include "bake/recipe_text.h"

namespace tide::bake {

/// A tune of content/sound/*.tune, worked out into timed notes.
struct Score {
    struct Note {
        float start;
        float seconds;
        int key;
        int velocity;
    };
    /// What one General MIDI instrument plays.
    struct Track {
        static constexpr int Drums = -1;

        int program = 0;
        float pan = 0;
        /// Decibels against a melody; the renderer measures each track and sets it to this.
        float level = 0;
        std::vector<Note> notes;
    };

    /// A `tune` or `band` line and its indented lines.
    using Block = std::vector<RecipeLine>;
    using Book = std::map<std::string, Block>;
    static Book readBook(const std::vector<RecipeLine>& lines);
    static Score compose(const Book& book, const std::string& name);

    std::vector<Track> tracks;
    float seconds = 0;
    bool isLoop = true;
};

}  // namespace tide::bake
