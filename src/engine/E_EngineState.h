#pragma once

#include <string_view>

namespace Tolva {

/// The states of the turn machine. The order matters: everything below USERTURN is level set-up.
enum class E_EngineState {
    STANDBY,                    ///< Prepared, not started.
    SHOWINGSTARTSLIDE,          ///< The goal popup is open.
    TUTORIAL,                   ///< The level's tutorial popup, if any, is open.
    SHOWINGGRAVITY,             ///< The gravity display runs.
    SELECTPOWERUP,              ///< Passed through within one step.
    PREDROP,                    ///< Blocks that can fall at level start fall.
    USERTURN,                   ///< Waiting for the player.
    POSTSWAP,                   ///< The consequences of the player's action run.
    SYSTEM,                     ///< The belts move.
    ITEM,                       ///< An item is armed or running.
    OUTOFMOVE,                  ///< The continue popup is open.
    SHOWINGSHUFFLESLIDE,        ///< The shuffle toast shows.
    SHUFFLE,                    ///< The reshuffled blocks move to their places.
    APPLYBOOSTER,               ///< Pending boosters are placed.
    FAKESWAP,                   ///< A swap that makes nothing goes there and back.
    WAITFORSTABLETOSTARTFINALE, ///< Leads to PREFINALE once the board is stable.
    PREFINALE,                  ///< All goals are met.
    POSTFINALE,                 ///< The finale is over.
    FINALE,                     ///< The moves left are turned into blasts.
    END,                        ///< The level is over.
    WAITFOREXTERNALSIGNAL,      ///< Idle until something else changes the state.
    COMBINE,                    ///< A combination of two special blocks runs.
    OBSTACELTURN,               ///< The jack-in-the-box blocks act.
    PREUSERTURNOBSTACLETURN,    ///< The bubbles spread.
    SHOWINGNOPOSSIBLEMOVESLIDE, ///< No move exists and no reshuffle makes one.
    SHOWINGCOMBOTOASTEFFECT,    ///< The combo toast shows.
    APPLYPOWERUP,               ///< A ready power-up is applied.
};

/// The member's name.
std::string_view ToName(E_EngineState state);

} // namespace Tolva
