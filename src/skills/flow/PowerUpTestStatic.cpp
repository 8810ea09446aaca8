/*
 * Picks at most two distinct power-up slots by weighted chance and returns each as a new data
 * object filled from a fixed table. `GetTwoSlots()` keeps drawing until it has enough, throwing
 * away draws that hit a slot disabled or already taken.
 */
#include "skills/flow/PowerUpTestStatic.h"

#include <algorithm>
#include <array>

#include "board/BoardTypes.h"
#include "engine/GameState.h"
#include "engine/PowerUpSlotData.h"
#include "platform/core/Random.h"

namespace Tolva::PowerUpTestStatic {

namespace {

struct Slot {
    int baseprob;
    int targetcolor;
    int targetcount;
    E_Blocktype maketype;
    std::array<int, 3> makeprob;
};

constexpr std::array<Slot, GameState::PowerupSlots> Slots{{
    {33, 1, 10, E_Blocktype::BOOMERANG, {18, 67, 15}},
    {33, 2, 12, E_Blocktype::VERTICAL, {18, 67, 15}},
    {28, 6, 15, E_Blocktype::BOMB, {75, 17, 8}},
    {6, 3, 17, E_Blocktype::RAINBOW, {100, 0, 0}},
}};
constexpr int TotalChance = 100;
constexpr int MostSlots = 2;

std::size_t PickSlot() {
    int draw = Platform::GameRandom().Range(0, TotalChance);
    std::size_t index = 0;
    // Walks the table, taking off each chance passed: a draw of 70 becomes 37, then 4, which is
    // below 28, so index 2 wins. If the `baseprob` values added up to less than `TotalChance`, a
    // high draw would run past the table and `at()` would throw.
    for (; draw >= Slots.at(index).baseprob; ++index) draw -= Slots.at(index).baseprob;
    return index;
}

std::shared_ptr<PowerUpSlotData> Make(const Slot& slot) {
    auto data = std::make_shared<PowerUpSlotData>();
    data->baseprob = slot.baseprob;
    data->targetcolor = slot.targetcolor;
    data->targetcount = slot.targetcount;
    data->maketype = slot.maketype;
    data->makeprob = slot.makeprob;
    return data;
}

} // namespace

std::vector<std::shared_ptr<PowerUpSlotData>> GetTwoSlots() {
    const GameState& state = GameState::Instance();
    // A copy, so that marking a slot as taken leaves the game state alone.
    auto isAvailable = state.ListPowerupEnabled;
    const auto enabled = static_cast<int>(std::ranges::count(isAvailable, true));
    // Capping by `enabled` keeps the loop below from drawing forever.
    const int wanted = std::min({MostSlots, state.totalPowerupCounts, enabled});

    std::vector<std::shared_ptr<PowerUpSlotData>> slots;
    while (std::ssize(slots) < wanted) {
        const std::size_t index = PickSlot();
        if (!isAvailable.at(index)) continue;
        isAvailable.at(index) = false;
        slots.push_back(Make(Slots.at(index)));
    }
    return slots;
}

} // namespace Tolva::PowerUpTestStatic
