#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Testing {

/// Forgets the logged errors that contain `text` and gives their number. An error still on record when a
/// test ends fails it.
int TakeErrors(std::string_view text);

} // namespace Tolva::Testing
