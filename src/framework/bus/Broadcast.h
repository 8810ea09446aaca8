#pragma once

#include <cstdint>

namespace Tolva::BroadCast {

/// The upper 16 bits of a message's code.
enum class eBroadcastCategory { SYSTEM = 0x100, PAGE = 0x200, GAME = 0x300, WIDGET = 0x400 };

/// The first code of each category names the category and is no message.
enum class eBroadcastCode : std::uint32_t {
    NONE = 0,

    SYSTEM = 0x01000001,
    CHANGE_LANGUAGE,

    PAGE = 0x02000001,
    EARNED_REWARD,
    CANCEL_REWARD,
    START_EPISODE_EVENT,

    GAME = 0x03000001,

    WIDGET = 0x04000001,
    UPDATE_JEWEL,
    INGAME_ITEM_CLEAR,
    INGAME_ITEM_REFRESH,
    INGAME_ITEM_ENABLE,
    INGAME_ITEM_DISABLE,
    INGAME_MOVE_COUNT,
    SHOW_5_MOVE_LEFT,
    SHOW_INGAME_BTN_TAP,
    HIDE_INGAME_BTN_TAP,
    SET_GOAL_ICON,
    CLOSED_INTERSTITIAL,
};

/// A bit set. A handler declares one type; a send names the types it is meant for.
enum class eBroadcastHandlerType {
    DEFAULT = 1,
    SYSTEM = 2,
    PAGE = 4,
    GAME = 8,
    WIDGET = 16,
    GAME_FLOW = PAGE | WIDGET,
    ALL = 31,
};

/// A message of the bus, as its recipients see it.
class IBroadcast {
public:
    virtual ~IBroadcast() = default;

    virtual eBroadcastCode BroadcastCode() const = 0;

    eBroadcastCategory MsgCategory() const {
        return static_cast<eBroadcastCategory>(static_cast<std::uint32_t>(BroadcastCode()) >> 16U);
    }
    bool IsMessage() const { return false; }

    /// This message as a `Message`, or null when it is of another class.
    template <class Message>
    const Message* As() const {
        return dynamic_cast<const Message*>(this);
    }
};

/// The base of the message class that carries `Code`; the code also fixes its category.
template <eBroadcastCode Code>
class BroadcastBase : public IBroadcast {
public:
    eBroadcastCode BroadcastCode() const final { return Code; }
};

} // namespace Tolva::BroadCast

namespace Tolva {
using BroadCast::BroadcastBase;
using BroadCast::eBroadcastCategory;
using BroadCast::eBroadcastCode;
using BroadCast::eBroadcastHandlerType;
using BroadCast::IBroadcast;
} // namespace Tolva
