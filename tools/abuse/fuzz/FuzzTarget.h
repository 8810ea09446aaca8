#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Abuse {

/// One door through which outside data enters the game. Bad data may be refused, but it must not crash or
/// hang the game; anything else that goes wrong throws `Fault`.
class FuzzTarget {
public:
    /// "level", "save" or "reply"; null for any other name.
    static std::unique_ptr<FuzzTarget> Make(std::string_view name);

    FuzzTarget() = default;
    FuzzTarget(const FuzzTarget&) = delete;
    FuzzTarget& operator=(const FuzzTarget&) = delete;
    virtual ~FuzzTarget() = default;

    /// Sound inputs, to start from.
    virtual std::vector<std::string> Samples() = 0;
    /// Gives the input to the reader alone, which is quick. True when that accepts all of it.
    virtual bool Read(std::string_view input) = 0;
    /// Gives it to the whole game, and plays a little.
    virtual void Play(std::string_view input) = 0;
};

std::unique_ptr<FuzzTarget> MakeLevelTarget();
std::unique_ptr<FuzzTarget> MakeSaveTarget();
std::unique_ptr<FuzzTarget> MakeReplyTarget();

} // namespace Tolva::Abuse
