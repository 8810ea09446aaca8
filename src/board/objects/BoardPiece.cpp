/*
 * Fills a piece's values from its parameters or its kind's record, and ties its animations to the
 * skin it borrows. BorrowSkin leads to AnimateChild, which routes the end of a one-shot to
 * OnAnimationComplete.
 */
#include "board/objects/BoardPiece.h"

#include "engine/GameState.h"
#include "framework/Global.h"
#include "framework/sound/SoundManager.h"

namespace Tolva {

BoardPiece::BoardPiece(const PiecePropertyBase& record, float depthOffset)
    : AbstractGameBoardObject(record, depthOffset), _pieceRecord(record) {}

void BoardPiece::SetParam(const OptionalParameter& param) {
    if (!param) return;
    // Each value falls back alone: with a default_level of 7, a parameter that gives only C sets
    // that colour and health 7.
    const auto given = [](int value, int fallback) {
        return value == GameBoardObjectParameter::Absent ? fallback : value;
    };
    health = given(param->L, _pieceRecord.default_level);
    color = given(param->C, _pieceRecord.default_color);
    direction = given(param->D, _pieceRecord.default_direction);
    distance = given(param->S, _pieceRecord.default_distance);
}

void BoardPiece::BorrowSkin(E_DPLAYER layer) {
    _skin.Borrow(GetSkinName(), layer);
    AnimateChild(_pieceRecord.animatedChild);
}

void BoardPiece::AnimateChild(std::string_view child) {
    _skin.Animate(child, _pieceRecord.isSpine);
    // Must follow Animate, which drops the earlier callback along with the old animator.
    _skin.OnPlayedThrough(*this, [this] { OnAnimationComplete(); });
}

void BoardPiece::LoopIdle(std::string_view name) {
    _skin.Loop(name);
    // Freezing comes second because starting the loop enables the skeleton again.
    if (_pieceRecord.isStaticIdle) _skin.FreezeSkeleton();
}

std::string BoardPiece::Prefixed(std::string_view name) const {
    return std::string(_pieceRecord.animation_prefix).append(name);
}

std::string BoardPiece::PrefixedIfSkeletal(std::string_view name) const {
    return _skin.IsSkeletal() ? Prefixed(name) : std::string(name);
}

std::string BoardPiece::Staged(std::string_view name) const {
    // With prefix "ICE" and health 2, "POP" becomes "ICEPOP_2".
    return Prefixed(name) + "_" + std::to_string(health);
}

void BoardPiece::CountBaseScore() const {
    if (health == 0) GameState::Instance().CurrentScore += _pieceRecord.baseScore;
}

void BoardPiece::PlaySound(std::string_view key) {
    Global::SoundMgr().PlayIngameSFX(key);
}

} // namespace Tolva
