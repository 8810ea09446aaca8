/*
 * Parses a JSON text, picks one value anywhere in its tree, changes it according to its type and
 * writes the tree out again. MutateJson gathers pointers to the values through CollectValues and
 * makes a single edit, so no pointer is used after an edit could have moved what it points to.
 * Strings go through MutateText, which treats them as lists of words between separators.
 */
#include "abuse/fuzz/JsonMutation.h"

#include <nlohmann/json.hpp>

#include <array>
#include <vector>

#include "abuse/Dice.h"
#include "platform/core/Json.h"

namespace Tolva::Abuse {
namespace {

using Platform::Json;

// Kept as text, since the same entries are parsed as JSON numbers and pasted over digits inside
// strings.
constexpr std::array Numbers{"0",    "1",  "2",          "3",           "5",          "6",
                             "8",    "9",  "10",         "60",          "61",         "401",
                             "9999", "-1", "2147483647", "-2147483648", "4294967295", "18446744073709551615"};
// Each entry must itself be valid JSON, as Json::parse throws otherwise.
constexpr std::array Strangers{"null",
                               "true",
                               "[]",
                               "{}",
                               "[null]",
                               "0.5",
                               "1e300",
                               R"("")",
                               R"("7")",
                               R"("{0}\u0000\n<b>")",
                               R"("0000-01-01T00:00:00Z")",
                               R"("9999-12-31T23:59:59Z")"};

void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& member : value) CollectValues(member, values);
}

/// The stretch around a random place of `text` that holds none of `separators`, as its start and length.
std::pair<std::size_t, std::size_t> AnyWord(const std::string& text, std::string_view separators,
                                            Dice& dice) {
    // With no separator at or before the place, npos + 1 wraps to 0, the start of the text. In
    // "12-34-5" with "-" and place 4, the start is 3 and the length 5 - 3 = 2.
    const std::size_t start = text.find_last_of(separators, dice.Below(text.size())) + 1;
    return {start, std::min(text.find_first_of(separators, start), text.size()) - start};
}

void MutateText(std::string& text, Dice& dice) {
    const std::size_t digit = text.find_first_of("0123456789", dice.Below(text.size()));
    if (digit != std::string::npos && dice.OneIn(3)) {
        // When the digits run to the end of the text, npos - digit is a huge count, which replace
        // cuts to what is left.
        text.replace(digit, text.find_first_not_of("0123456789", digit) - digit, dice.Pick(Numbers));
        return;
    }
    // From whole cells of a board down to single parameters.
    const char* separators = dice.Pick(std::array{"-", "-", "-:,|", "-:,|.="});
    const auto [from, length] = AnyWord(text, separators, dice);
    const auto [to, replaced] = AnyWord(text, separators, dice);
    const std::string word = text.substr(from, length);
    if (dice.OneIn(4)) {
        text.insert(to + replaced, dice.Pick(std::string_view(":.,")) + word);
    } else {
        text.replace(to, replaced, dice.OneIn(8) ? "" : word);
    }
}

} // namespace

std::optional<std::string> MutateJson(std::string_view text, Dice& dice) {
    Platform::Result<Json> root = Platform::ParseJson(text);
    if (!root) return std::nullopt;
    std::vector<Json*> values;
    CollectValues(*root, values);

    Json& value = *dice.Pick(values);
    // empty() is true for null and for containers without members, so the last two branches have a
    // member to pick.
    if (dice.OneIn(10) || value.empty() || value.is_boolean()) {
        value = Json::parse(dice.Pick(Strangers));
    } else if (value.is_string()) {
        MutateText(value.get_ref<std::string&>(), dice);
    } else if (value.is_number()) {
        value = Json::parse(dice.Pick(Numbers));
    } else if (const auto member = std::next(value.begin(), dice.Range(0, static_cast<int>(value.size())));
               value.is_array() && dice.OneIn(2)) {
        // The copy is made first, since growing the array may move the element it comes from.
        value.push_back(Json(*member));
    } else {
        value.erase(member);
    }
    return Platform::WriteJson(*root);
}

} // namespace Tolva::Abuse
