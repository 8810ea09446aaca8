#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolva::Abuse {

class Dice;

/// Changes one value of a JSON text and leaves it well-formed, which changing bytes seldom does: a value of
/// another type or at the edge of its range, a member dropped, or a word of a text moved, dropped or
/// renumbered. Empty when the text is not JSON.
std::optional<std::string> MutateJson(std::string_view text, Dice& dice);

} // namespace Tolva::Abuse
