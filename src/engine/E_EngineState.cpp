/*
 * Gives the name of an engine state from a table indexed by the state's number, so the table must
 * keep the order of the enum.
 */
#include "engine/E_EngineState.h"

#include <array>

namespace Tolva {

std::string_view ToName(E_EngineState state) {
    static constexpr auto Names = std::to_array<std::string_view>({
        "STANDBY",
        "SHOWINGSTARTSLIDE",
        "TUTORIAL",
        "SHOWINGGRAVITY",
        "SELECTPOWERUP",
        "PREDROP",
        "USERTURN",
        "POSTSWAP",
        "SYSTEM",
        "ITEM",
        "OUTOFMOVE",
        "SHOWINGSHUFFLESLIDE",
        "SHUFFLE",
        "APPLYBOOSTER",
        "FAKESWAP",
        "WAITFORSTABLETOSTARTFINALE",
        "PREFINALE",
        "POSTFINALE",
        "FINALE",
        "END",
        "WAITFOREXTERNALSIGNAL",
        "COMBINE",
        "OBSTACELTURN",
        "PREUSERTURNOBSTACLETURN",
        "SHOWINGNOPOSSIBLEMOVESLIDE",
        "SHOWINGCOMBOTOASTEFFECT",
        "APPLYPOWERUP",
    });
    // Stops the build when a name is missing or extra, but cannot notice two in the wrong order.
    // It relies on APPLYPOWERUP being the last state.
    static_assert(Names.size() == static_cast<size_t>(E_EngineState::APPLYPOWERUP) + 1);
    // Throws std::out_of_range for a number outside the enum.
    return Names.at(static_cast<size_t>(state));
}

} // namespace Tolva
