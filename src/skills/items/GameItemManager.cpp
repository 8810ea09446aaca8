/*
 * Makes items by type and keeps two slots: the armed item and the one retired before it. Arming,
 * completing, cancelling and clearing all go through Retire, which moves the first slot into the
 * second.
 */
#include "skills/items/GameItemManager.h"

#include <utility>

#include "skills/items/GameItems.h"

namespace Tolva {

namespace {

std::unique_ptr<GameItemBase> MakeItem(eItemsType type) {
    switch (type) {
        case eItemsType::SHUFFLE: return std::make_unique<ShuffleGameItem>();
        case eItemsType::V_LINE_HAMMER:
        case eItemsType::H_LINE_HAMMER:
        case eItemsType::BOMB: return std::make_unique<ScissorGameItem>(type);
        case eItemsType::SINGLEHAMMER: return std::make_unique<SingleHammerGameItem>();
        default: return nullptr;
    }
}

} // namespace

GameItemManager::GameItemManager() = default;
GameItemManager::~GameItemManager() = default;

void GameItemManager::Init() {
    _bInited = true;
}

void GameItemManager::Clear() {
    if (_bInited) Retire();
}

GameItemBase* GameItemManager::AllocHardCurrencyItem(eItemsType type, bool /*isFree*/) {
    if (std::unique_ptr<GameItemBase> item = MakeItem(type)) {
        // Runs only once a new item exists, so a type without one leaves the present item armed.
        Retire();
        _itemCurrent = std::move(item);
    }
    return Current();
}

void GameItemManager::CompleteCurrentItem() {
    Retire();
}

void GameItemManager::CancelCurrentItem() {
    if (_itemCurrent) _itemCurrent->Cancel();
    Retire();
}

void GameItemManager::Retire() {
    if (!_itemCurrent) return;
    _itemCurrent->Destroy();
    // Frees the item retired earlier, not this one: after A and then B are retired, A is gone but
    // B still has its memory, so a call running inside B can return.
    _itemRetired = std::move(_itemCurrent);
}

} // namespace Tolva
