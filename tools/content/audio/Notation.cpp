/*
 * Splits the text of scores and recipes into statements and reads the notes and numbers in them.
 * ReadStatements hands each line to a callback, which uses up the settings through
 * Statement::Take; whatever remains is reported as unknown. ParseNote builds on TakePitchClass,
 * which consumes the front of the word it is given.
 */
#include "Notation.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace Tolva::Content {

double Statement::Take(const std::string& name, double fallback) {
    // Extracting removes the setting from the map, so taking the same name again gives the
    // fallback.
    const auto setting = settings.extract(name);
    return setting ? setting.mapped() : fallback;
}

void ReadStatements(const std::string& text, const std::function<void(Statement&)>& read) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) try {
            ++number;
            Statement statement;
            std::istringstream words(line);
            // A comment sign counts only as a word of its own, so the sharp in "F#5" does not
            // start a comment.
            if (!(words >> statement.keyword) || statement.keyword == "#") continue;
            for (std::string word; words >> word && word != "#";) {
                if (const auto equals = word.find('='); equals != std::string::npos) {
                    // When a setting is repeated on a line, the last value wins.
                    statement.settings[word.substr(0, equals)] = ParseNumber(word.substr(equals + 1));
                } else {
                    statement.words.push_back(word);
                }
            }
            read(statement);
            if (!statement.settings.empty())
                throw std::runtime_error("unknown setting " + statement.settings.begin()->first);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
}

std::optional<int> ParseNote(std::string_view word) {
    // Shortens the local view, so that only the octave digit should be left for the checks below.
    const std::optional<int> pitchClass = TakePitchClass(word);
    if (!pitchClass || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
    // Octave 4 starts at 12 * 5 = 60. "Bb2" gives 36 + 10 = 46.
    return 12 * (word[0] - '0' + 1) + *pitchClass;
}

std::optional<int> TakePitchClass(std::string_view& word) {
    // A letter's position is its distance from C in semitones, with dots for the black keys: D is
    // at 2, F at 5 and B at 11.
    constexpr std::string_view Keyboard = "C.D.EF.G.A.B";
    if (word.empty() || word[0] < 'A' || word[0] > 'G') return std::nullopt;
    const auto natural = static_cast<int>(Keyboard.find(word[0]));
    word.remove_prefix(1);
    const int accidental = static_cast<int>(word.starts_with('#')) - static_cast<int>(word.starts_with('b'));
    if (accidental != 0) word.remove_prefix(1);
    // Not wrapped into 0 to 11: "Cb" gives -1 and "B#" gives 12, so "Cb4" comes out as 59, the key
    // of B3.
    return natural + accidental;
}

double ParseNumber(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // An empty word needs its own test, because there the parser also stops at the terminating
    // zero.
    if (word.empty() || *end != '\0') throw std::runtime_error('"' + word + "\" is not a number");
    return number;
}

} // namespace Tolva::Content
