#pragma once

#include <array>

#include "data/user/Account.h"
#include "data/user/Episode.h"
#include "data/user/Life.h"
#include "data/user/Option.h"
#include "data/user/Tutorial.h"

namespace Tolva::User {

/// The player's five records. Making them loads them, or writes their first values.
struct UserRecords {
    UserRecords(int maxLife, std::chrono::milliseconds lifeChargeTime) : life(maxLife, lifeChargeTime) {}

    /// In the order in which they are loaded, updated and saved.
    std::array<UserBase*, 5> All() { return {&account, &option, &life, &tutorial, &episode}; }

    Account account;
    Option option;
    Life life;
    Tutorial tutorial;
    Episode episode;
};

} // namespace Tolva::User
