#include "bake/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tide::bake {
namespace {

constexpr int Octave = 12;

int programOf(const RecipeLine& line, const std::string& name) {
    static const std::map<std::string, int> programs{
        {"piano", 0},     {"epiano", 4},     {"celesta", 8},  {"glockenspiel", 9}, {"musicbox", 10},  {"vibes", 11},
        {"marimba", 12},  {"xylophone", 13}, {"chimes", 14},  {"organ", 17},       {"accordion", 21}, {"nylon", 24},
        {"guitar", 25},   {"clean", 27},     {"muted", 28},   {"overdrive", 29},   {"upright", 32},   {"bass", 33},
        {"picked", 34},   {"fretless", 35},  {"slap", 36},    {"synthbass", 38},   {"fiddle", 40},    {"pizzicato", 45},
        {"harp", 46},     {"timpani", 47},   {"strings", 48}, {"choir", 52},       {"trumpet", 56},   {"trombone", 57},
        {"tuba", 58},     {"horn", 60},      {"brass", 61},   {"sax", 65},         {"oboe", 68},      {"clarinet", 71},
        {"flute", 73},    {"panflute", 75},  {"ocarina", 79}, {"square", 80},      {"pad", 89},       {"banjo", 105},
        {"kalimba", 108}, {"steeldrum", 114}};
    const auto found = programs.find(name);
    if (found != programs.end())
        return found->second;
    line.fail("no instrument is called '" + name + "'");
    return 0;
}

int drumOf(const RecipeLine& line, const std::string& name) {
    static const std::map<std::string, int> keys{
        {"kick", 36},  {"rim", 37},     {"snare", 38},  {"clap", 39},   {"floortom", 41},   {"hat", 42},
        {"tom", 45},   {"openhat", 46}, {"crash", 49},  {"ride", 51},   {"tambourine", 54}, {"bongo", 60},
        {"conga", 63}, {"tumba", 64},   {"shaker", 70}, {"claves", 75}, {"triangle", 81}};
    const auto found = keys.find(name);
    if (found != keys.end())
        return found->second;
    line.fail("no drum is called '" + name + "'");
    return 0;
}

/// Takes a letter and its sharp or flat off the front of a text; answers semitones above C.
std::optional<int> takePitch(std::string_view& text) {
    const size_t letter =
        text.empty() ? text.npos : std::string_view("c d ef g a b").find(static_cast<char>(text[0] | 0x20));
    if (letter == text.npos)
        return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0 ? 1 : 0);
    return static_cast<int>(letter) + accidental;
}

struct Chord {
    int root = 0;
    std::vector<int> steps{0, 4, 7};

    static Chord read(const RecipeLine& line, std::string_view name) {
        static const std::map<std::string_view, std::vector<int>> kinds{
            {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
            {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}}};
        std::string_view kind = name;
        const std::optional<int> root = takePitch(kind);
        if (root && kinds.contains(kind))
            return {*root, kinds.at(kind)};
        line.fail(fmt::format("'{}' is not a chord", name));
        return {};
    }

    /// The keys that a letter of a pattern strikes, kept near the octave that starts at `lowest`.
    std::vector<int> keysFor(char letter, int lowest) const {
        const auto near = [lowest](int pitch) { return lowest + ((pitch - lowest) % Octave + Octave) % Octave; };
        switch (letter) {
            case '1': return {near(root)};
            case '3': return {near(root) + steps[1]};
            case '5': return {near(root) + steps[2]};
            case '8': return {near(root) + Octave};
            case 't': return {near(root) + Octave + steps[1]};
            case 'v': return {near(root) + steps[2] - Octave};
            default: break;
        }
        std::vector<int> keys;
        for (const int step : steps)
            keys.push_back(near(root + step));
        std::ranges::sort(keys);
        return keys;
    }
};

class Composer {
public:
    Composer(const Score::Book& book, const std::string& name) : _book(book), _dice(name) {
        const RecipeLine& head = book.at(name).front();
        head.allowOnly("tempo steps swing key times once");
        _steps = std::max(head.integer("steps", 8), 1);
        _stepSeconds = 30 / std::max(head.number("tempo", 120), 20.0f);
        _swing = head.number("swing", 0);
        _key = head.integer("key", 0);
        _passes = std::max(head.integer("times", 1), 1);
        _score.isLoop = !head.has("once");
        gather(book.at(name), 0);
        if (_bars.empty())
            head.fail("a tune needs chords");
    }

    Score compose() {
        for (size_t index = 0; index < _parts.size() && !_bars.empty(); ++index)
            addPart(_parts[index]);
        _score.seconds = static_cast<float>(_passes * barCount() * _steps) * _stepSeconds;
        return std::move(_score);
    }

private:
    /// A `lead`, `comp` or `drums` line, with the `notes` lines that follow a lead.
    struct Part {
        const RecipeLine* line;
        std::vector<const RecipeLine*> notes;
    };

    int barCount() const { return static_cast<int>(_bars.size()); }

    void gather(const Score::Block& block, int depth) {
        for (auto line = block.begin() + 1; line != block.end(); ++line) {
            const std::string name = line->words().empty() ? "" : line->words().front();
            if (line->verb() == "chords")
                readChords(*line);
            else if (line->verb() == "use" && _book.contains(name) && depth < 4)
                gather(_book.at(name), depth + 1);
            else if (line->verb() == "notes" && !_parts.empty())
                _parts.back().notes.push_back(&*line);
            else if ((line->verb() == "lead" || line->verb() == "comp" || line->verb() == "drums") && !name.empty())
                _parts.push_back({&*line, {}});
            else
                line->fail("expected chords, lead INSTRUMENT, notes, comp INSTRUMENT, drums or the use of a band");
        }
    }

    void readChords(const RecipeLine& line) {
        for (const std::string& bar : line.words()) {
            std::vector<Chord> chords;
            for (const std::string& name : splitWords(bar, ','))
                chords.push_back(Chord::read(line, name));
            chords.resize(std::max<size_t>(chords.size(), 1));
            _bars.push_back(std::move(chords));
        }
    }

    void addPart(const Part& part) {
        const RecipeLine& line = *part.line;
        line.allowOnly("level pan octave low bars pass");
        if (line.verb() == "drums") {
            startTrack(line, Score::Track::Drums, -4);
            for (int pass = 0; pass < _passes; ++pass)
                addDrums(line, pass);
            return;
        }
        // Instruments listed with commas take turns, one for each time through the tune.
        const std::vector<std::string> instruments = splitWords(line.words().front(), ',');
        const bool isLead = line.verb() == "lead";
        for (size_t turn = 0; turn < instruments.size(); ++turn) {
            startTrack(line, programOf(line, instruments[turn]), isLead ? 0 : -7);
            for (auto pass = static_cast<int>(turn); pass < _passes; pass += static_cast<int>(instruments.size())) {
                if (isLead)
                    addMelody(part, pass);
                else
                    addAccompaniment(line, pass);
            }
        }
    }

    void startTrack(const RecipeLine& line, int program, float level) {
        _score.tracks.push_back({program, line.number("pan", 0), line.number("level", level), {}});
    }

    /// Adds a note to the current track, unless its part rests in that bar. Positions are steps from the pass's start.
    void addNote(const RecipeLine& line, int pass, float from, float length, int key, float strength) {
        const std::vector<float> bars = line.numbers("bars", {1, 1e6f}, 2);
        const float bar = std::floor(from / static_cast<float>(_steps)) + 1;
        if (bar < bars[0] || bar > bars[1] || line.integer("pass", pass + 1) != pass + 1)
            return;
        const auto secondsAt = [&](float step) {
            const float late = _swing * (1 - std::abs(std::fmod(step, 2.0f) - 1));
            return (static_cast<float>(pass * barCount() * _steps) + step + late) * _stepSeconds;
        };
        const float accent = std::fmod(from, 2.0f) == 0 ? 6 : 0;
        const float start = secondsAt(from);
        _score.tracks.back().notes.push_back({start, (secondsAt(from + length) - start) * 0.92f, key,
                                              static_cast<int>(strength + accent + _dice.around(4))});
    }

    void addMelody(const Part& part, int pass) {
        const int shift = _key + Octave * (1 + part.line->integer("octave", 0));
        float step = 0;
        for (const RecipeLine* line : part.notes) {
            const auto checkBar = [&] {
                if (std::fmod(step, static_cast<float>(_steps)) != 0)
                    line->fail(
                        fmt::format("bar {} does not have {} steps", static_cast<int>(step) / _steps + 1, _steps));
            };
            for (std::string_view word : line->words()) {
                if (word == "|") {
                    checkBar();
                } else if (word.starts_with('.')) {
                    step += static_cast<float>(word.size());
                } else if (const std::optional<int> pitch = takePitch(word);
                           pitch && !word.empty() && std::isdigit(word[0])) {
                    const auto length = static_cast<float>(word.size());
                    addNote(*part.line, pass, step, length, *pitch + Octave * (word[0] - '0') + shift, 92);
                    step += length;
                } else {
                    line->fail("a note is written like c5, f#4 or bb4, with a dash for each further step");
                }
            }
            checkBar();
        }
        if (step > static_cast<float>(barCount() * _steps))
            part.line->fail("the melody is longer than the chords");
    }

    /// Calls `strike(letter, step, length)` for each letter of a pattern. Its bars, parted by `|`, come round in turn.
    template <typename Strike>
    void followPattern(std::string_view pattern, Strike strike) const {
        const std::vector<std::string> cycle = splitWords(pattern, '|');
        for (int bar = 0; bar < barCount() && !cycle.empty(); ++bar) {
            const std::string& letters = cycle[static_cast<size_t>(bar) % cycle.size()];
            const float unit = static_cast<float>(_steps) / static_cast<float>(letters.size());
            for (size_t index = 0; index < letters.size(); ++index) {
                const size_t end = std::min(letters.find_first_not_of('-', index + 1), letters.size());
                if (letters[index] != '.' && letters[index] != '-')
                    strike(letters[index], static_cast<float>(bar * _steps) + unit * static_cast<float>(index),
                           unit * static_cast<float>(end - index));
            }
        }
    }

    void addAccompaniment(const RecipeLine& line, int pass) {
        if (line.words().size() != 2 || line.words()[1].find_first_not_of("x1358tv-.|") != std::string::npos)
            return line.fail("expected one pattern of x 1 3 5 8 t v - . |");
        const int lowest = line.integer("low", 55) - _key;
        followPattern(line.words()[1], [&](char letter, float step, float length) {
            const float bar = step / static_cast<float>(_steps);
            const std::vector<Chord>& chords = _bars[static_cast<size_t>(bar)];
            const auto part = static_cast<size_t>((bar - std::floor(bar)) * static_cast<float>(chords.size()));
            for (const int key : chords[part].keysFor(letter, lowest))
                addNote(line, pass, step, length, key + _key, 80);
        });
    }

    void addDrums(const RecipeLine& line, int pass) {
        for (const std::string& word : line.words()) {
            const std::vector<std::string> drum = splitWords(word, ':');
            if (drum.size() != 2)
                return line.fail("a drum is written like kick:x...x...");
            const int key = drumOf(line, drum[0]);
            followPattern(drum[1], [&](char letter, float step, float length) {
                addNote(line, pass, step, length, key, letter == 'x' ? 92.0f : 60.0f);
            });
        }
    }

    const Score::Book& _book;
    RecipeDice _dice;
    Score _score;
    std::vector<std::vector<Chord>> _bars;
    std::vector<Part> _parts;
    int _steps = 8;
    float _stepSeconds = 0;
    float _swing = 0;
    int _key = 0;
    int _passes = 1;
};

}  // namespace

Score::Book Score::readBook(const std::vector<RecipeLine>& lines) {
    Book book;
    Block* block = nullptr;
    for (const RecipeLine& line : lines) {
        const bool isHead = (line.verb() == "tune" || line.verb() == "band") && line.words().size() == 1;
        if (isHead && !book.contains(line.words().front()))
            block = &book[line.words().front()];
        else if (isHead || !block || !line.isIndented())
            line.fail("expected 'tune NAME' or 'band NAME', with a name of its own");
        if (block)
            block->push_back(line);
    }
    return book;
}

Score Score::compose(const Book& book, const std::string& name) {
    return Composer(book, name).compose();
}

}  // namespace tide::bake
