#pragma once

#include <string_view>

#include "drive/BoardPlayer.h"

namespace Tolva::Bench {

/// Goes through the game by touches, as a player would, but is given the moves that it lacks: it passes
/// every level at the first attempt.
class Tourist {
public:
    explicit Tourist(Drive::Driver& driver) : _driver(driver), _player(driver) {}

    /// Closes whatever shows until the lobby is free.
    void GoToLobby();
    /// Makes `level` the player's next, by way of the lobby.
    void JumpTo(int level);
    /// Goes on to the first turn of the player's next level.
    void StartLevel();
    /// Lets the bot play until the level is over.
    void FinishLevel();

private:
    void Do(std::string_view command);

    Drive::Driver& _driver;
    Drive::BoardPlayer _player;
};

} // namespace Tolva::Bench
