#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/BoardGame.h"

namespace Tolva::Testing {

/// A board with one letter for each cell, rows separated by blanks, top row first:
///   w crate   S shield   x box   . empty   # hole   1-5 colours   V H B P R specials   b bonus bomb
/// Crates neither fall nor react to skills beside them, so a field of crates shows exactly which
/// cells were hit.
std::string FromLetters(std::string_view letters);

/// The same letters, one blank between rows.
std::string Tidy(std::string_view letters);

/// What the player does: a double tap on `from`, or a swipe from there to `to`.
struct Action {
    Vec2Int from;
    Vec2Int to = from;
};

class SkillTest : public testing::Test {
protected:
    void Do(const Action& action);
    /// Runs until nothing moves on a board that was only built.
    void RunSkills();

    /// The blocks on the board, in the notation of `FromLetters`.
    std::string Letters() const;
    /// The same with "c" for each carpeted cell and "." for every other.
    std::string Carpet() const;
    /// How many objects of the pool `name` are lent out.
    static int Lent(std::string_view name);

    BoardGame game;
};

} // namespace Tolva::Testing
