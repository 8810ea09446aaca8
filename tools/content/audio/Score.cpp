/*
 * Compiles the text of a score into a MIDI file with a single track. `CompileScore` hands the
 * statements one by one to a `Score`, which gathers chords and parts, and `Compile` then performs
 * the parts over the chords. Settings and notes meet in one map of events sorted by tick, which is
 * turned into bytes last. The order of statements matters: the steps of a bar must be set before
 * its rows are read, and the chords must come before a part that takes its default end from them.
 */
#include "Score.h"

#include <stdexcept>
#include <utility>

#include "Notation.h"
#include "platform/core/Random.h"

namespace Tolva::Content {
namespace {

/// A step is an eighth note.
constexpr int TicksPerStep = 120;
// Channels count from 0 here, so this is MIDI channel 10, which General MIDI keeps for percussion.
constexpr int DrumChannel = 9;

using Bar = std::vector<std::string>;

struct Part {
    int channel = 0;
    int octave = 4; ///< in which chords have their root, give or take half of one
    // Bars count from 0 here and both ends are played: "from 3" and "to 4" are stored as 2 and 3.
    int firstBar = 0;
    int lastBar = 0;
    std::vector<Bar> bars; ///< repeated to fill the part
};

// Semitones above the root. Each kind needs at least three keys, because `Keys` takes the second
// and third by index. The transparent comparison lets a `string_view` be looked up.
const std::map<std::string, std::vector<int>, std::less<>> ChordKinds{
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}};

const std::map<std::string, int, std::less<>> Drums{
    {"kick", 36},  {"rim", 37},   {"snare", 38}, {"hat", 42},  {"cymbal", 49}, {"jingle", 54},
    {"bongo", 60}, {"conga", 63}, {"shake", 70}, {"tick", 76}, {"tock", 77},   {"ting", 81}};

// The root is taken off the front of the name first, and what is left of it selects the kind. The
// full name is kept only for the error.
std::vector<int> ChordKeys(std::string_view name, int octave) {
    const std::string whole(name);
    const std::optional<int> root = TakePitchClass(name);
    const auto kind = ChordKinds.find(name);
    if (!root || kind == ChordKinds.end()) throw std::runtime_error("unknown chord " + whole);
    std::vector<int> keys = kind->second;
    // Roots are folded into the range from 5 semitones below the octave's C to 6 above, so that
    // chords stay close together. In octave 4, pitch class 6 gives key 66, but 7 gives 55 rather
    // than 67.
    for (int& key : keys) key += 12 * (octave + 1) + (*root + 5) % 12 - 5;
    return keys;
}

// Numbers are degrees of the chord, so the same row follows the harmony. Over the keys 60, 64 and
// 67, "10" gives 76 and "-4" gives 55. Drum names and absolute notes ignore the chord.
std::vector<int> Keys(const std::string& word, const std::vector<int>& chord) {
    if (word == "x") return chord;
    if (word == "1") return {chord[0]};
    if (word == "3") return {chord[1]};
    if (word == "5") return {chord[2]};
    if (word == "8") return {chord[0] + 12};
    if (word == "10") return {chord[1] + 12};
    if (word == "-4") return {chord[2] - 12};
    if (const auto drum = Drums.find(word); drum != Drums.end()) return {drum->second};
    if (const std::optional<int> note = ParseNote(word)) return {*note};
    throw std::runtime_error("unknown note " + word);
}

// The cast keeps the low byte of each shifted value: 240 in two bytes becomes 0x00 0xF0.
void AppendBigEndian(std::string& bytes, std::size_t value, int count) {
    while (count-- > 0) bytes += static_cast<char>(value >> (8 * count));
}

/// Seven bits a byte, the highest first; every byte but the last has its top bit set.
void AppendVariableLength(std::string& bytes, int value, int topBit = 0) {
    // The recursion writes the higher groups first. 200 is 1 * 128 + 72 and becomes 0x81 0x48.
    if (value > 0x7F) AppendVariableLength(bytes, value >> 7, 0x80);
    bytes += static_cast<char>((value & 0x7F) | topBit);
}

class Score {
public:
    void Read(Statement& statement) {
        if (statement.keyword == "piece") {
            _tempo = statement.Take("tempo", _tempo);
            _steps = static_cast<int>(statement.Take("steps", _steps));
            _swing = statement.Take("swing", 0);
            _loops = statement.Take("loop", 1) != 0;
        } else if (statement.keyword == "chords") {
            for (const Bar& bar : SplitBars(statement.words)) _chords.push_back(bar);
        } else if (statement.keyword == "part" || statement.keyword == "drums") {
            AddPart(statement);
        } else if (statement.keyword == "|" && !_parts.empty()) {
            // A row belongs to the part read last and may hold several bars. Each is checked here,
            // so that `Perform` can index a bar by step.
            for (const Bar& bar : SplitBars(statement.words)) {
                if (std::ssize(bar) != _steps)
                    throw std::runtime_error("a bar must have " + std::to_string(_steps) + " steps");
                _parts.back().bars.push_back(bar);
            }
        } else {
            throw std::runtime_error("unexpected " + statement.keyword);
        }
    }

    Music Compile() {
        if (_chords.empty() || _parts.empty()) throw std::runtime_error("a score needs chords and a part");
        for (const Part& part : _parts) Perform(part);
        const int steps = _steps * static_cast<int>(_chords.size());
        const auto microsecondsPerBeat = static_cast<int>(60e6 / _tempo);
        // The tempo is three bytes, cut to size when the file is written: at 120 beats a minute
        // 500000 becomes 0x07 0xA1 0x20.
        _events.insert(
            {0, {0xFF, 0x51, 3, microsecondsPerBeat >> 16, microsecondsPerBeat >> 8, microsecondsPerBeat}});
        // The track runs on for two bars, in which the last notes ring out.
        _events.insert({(steps + 2 * _steps) * TicksPerStep, {0xFF, 0x2F, 0}});
        // Two steps make a beat, so four bars of 8 steps at tempo 120 last 8 seconds. The two bars
        // of ringing out are not counted.
        return {MidiFile(), steps * microsecondsPerBeat / 2e6, _loops};
    }

private:
    static std::vector<Bar> SplitBars(const std::vector<std::string>& words) {
        std::vector<Bar> bars(1);
        for (const std::string& word : words) {
            if (word == "|") {
                bars.emplace_back();
            } else {
                bars.back().push_back(word);
            }
        }
        // Bars left empty by a leading, trailing or doubled "|" are dropped, so each bar that
        // remains has at least one word.
        std::erase(bars, Bar{});
        return bars;
    }

    void AddPart(Statement& statement) {
        const auto setting = [&](const char* name, std::ptrdiff_t fallback) {
            return static_cast<int>(statement.Take(name, static_cast<double>(fallback)));
        };
        const int channel = statement.keyword == "drums" ? DrumChannel : _nextChannel++;
        // Drums use up no number. The ninth melodic part gets channel 8 and passes, while a tenth
        // would land on the drum channel and is refused.
        if (_nextChannel > DrumChannel) throw std::runtime_error("too many parts");
        _parts.push_back({channel,
                          setting("octave", 4),
                          setting("from", 1) - 1,
                          setting("to", std::ssize(_chords)) - 1,
                          {}});

        constexpr int Volume = 7;
        constexpr int Pan = 10;
        constexpr int Reverb = 91;
        _events.insert({0, {0xC0 | channel, setting("program", 1) - 1}});
        _events.insert({0, {0xB0 | channel, Volume, setting("volume", 90)}});
        _events.insert({0, {0xB0 | channel, Pan, 64 + setting("pan", 0)}});
        _events.insert({0, {0xB0 | channel, Reverb, setting("reverb", 55)}});
    }

    // Swing delays every odd step by a fraction of a step. With a swing of 0.25, step 3 falls on
    // tick 360 + 30 = 390.
    int TickOf(int step) const {
        return step * TicksPerStep + (step % 2 == 1 ? static_cast<int>(_swing * TicksPerStep) : 0);
    }

    // In a row "-" lets the last keys sound on, "." silences them, and any other word releases
    // them and strikes new ones.
    void Perform(const Part& part) {
        if (part.bars.empty()) throw std::runtime_error("a part has no bars");
        std::vector<int> sounding;
        const auto release = [&](int step) {
            constexpr int Breath = 6; // ticks between two notes
            for (const int key : sounding)
                _events.insert({TickOf(step) - Breath, {0x80 | part.channel, key, 0}});
            sounding.clear();
        };
        const int end = (part.lastBar + 1) * _steps;
        for (int step = part.firstBar * _steps; step < end; ++step) {
            const int bar = step / _steps;
            const int inBar = step % _steps;
            // Rows repeat from the start of the part, not of the piece: with two rows from bar
            // index 2, bar index 4 plays the first row again.
            const std::string& word = part.bars[(bar - part.firstBar) % part.bars.size()][inBar];
            if (word == "-") continue;
            release(step);
            if (word == ".") continue;

            const Bar& chords = _chords.at(bar);
            // The chords of a bar share its steps as evenly as whole numbers allow: with three
            // chords in 8 steps they begin at steps 0, 3 and 6.
            sounding = Keys(word, ChordKeys(chords[inBar * chords.size() / _steps], part.octave));
            // Beats are stressed, and no two notes are struck quite alike.
            const int velocity = (inBar == 0 ? 92 : 82 - inBar % 2 * 8) + _touch.Range(-5, 6);
            for (const int key : sounding)
                _events.insert({TickOf(step), {0x90 | part.channel, key, velocity}});
        }
        // Keys still held at the end of the part need their release too, or they would sound on.
        release(end);
    }

    std::string MidiFile() const {
        std::string track;
        int tick = 0;
        for (const auto& [at, bytes] : _events) {
            // MIDI stores the gap since the previous event, not the tick itself. The map is
            // sorted, so no gap here is negative.
            AppendVariableLength(track, at - std::exchange(tick, at));
            for (const int byte : bytes) track += static_cast<char>(byte);
        }

        std::string file = "MThd";
        AppendBigEndian(file, 6, 4);
        for (const int field : {/*format*/ 0, /*tracks*/ 1, /*ticks a beat*/ 2 * TicksPerStep})
            AppendBigEndian(file, field, 2);
        file += "MTrk";
        AppendBigEndian(file, track.size(), 4);
        return file + track;
    }

    double _tempo = 120;
    int _steps = 8;
    double _swing = 0;
    bool _loops = true;
    std::vector<Bar> _chords;
    std::vector<Part> _parts;
    int _nextChannel = 0;
    // Events on the same tick keep the order in which they were inserted, so a part's program and
    // volume, added while reading, precede its first note.
    std::multimap<int, std::vector<int>> _events; ///< the bytes of each, by tick
    Platform::Random _touch{1};
};

} // namespace

Music CompileScore(const std::string& text) {
    Score score;
    ReadStatements(text, [&](Statement& statement) { score.Read(statement); });
    return score.Compile();
}

} // namespace Tolva::Content
