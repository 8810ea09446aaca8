#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Tolva {

/// The one-digit parameters of a board object. An absent one takes the default of the object's kind.
struct GameBoardObjectParameter {
    static constexpr int Absent = -1;

    int L = Absent; ///< Health.
    int C = Absent; ///< Colour.
    int D = Absent; ///< Direction.
    int S = Absent; ///< Distance, or a value special to the kind.

    /// Reads pieces such as "C3". A piece led by another letter is ignored, a later piece overwrites
    /// an earlier one, and a value that is no digit makes the parameter absent.
    void ParseData(std::span<const std::string_view> pieces);
};

/// Without a record at all, an object keeps the values that its constructor gave it.
using OptionalParameter = std::optional<GameBoardObjectParameter>;

} // namespace Tolva
