#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Content {

/// One line of a score or recipe: a keyword, then words and `name=number` settings in any order.
struct Statement {
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, double> settings;

    /// Gives a setting and crosses it off; one that nobody takes is refused.
    double Take(const std::string& name, double fallback);
};

/// Calls `read` for each line that holds more than a "# " comment. Adds the line number to what it throws.
void ReadStatements(const std::string& text, const std::function<void(Statement&)>& read);

/// The key number of a note such as "C4" (60), "F#5" or "Bb2".
std::optional<int> ParseNote(std::string_view word);

/// Takes a letter and its sharp or flat off the front of `word`; gives the semitones above C.
std::optional<int> TakePitchClass(std::string_view& word);

/// Throws unless all of `word` is a number.
double ParseNumber(const std::string& word);

} // namespace Tolva::Content
