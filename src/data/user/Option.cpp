/*
 * Holds the player's switches; the two for sound are also passed to the sound manager. Loading the
 * record does not touch the sound manager, only a setter does.
 */
#include "data/user/Option.h"

#include "framework/Global.h"
#include "framework/sound/SoundManager.h"
#include "platform/core/Format.h"

namespace Tolva {

Option::Option() : UserRecord(eDataKeyType::OPTION) {
    GetData();
}

void Option::SetBGM(bool isActive) {
    // `Change` has to come before the save, which writes nothing for an unmarked record.
    Change().onBGM = isActive;
    Global::SoundMgr().SetOnBGM(isActive);
    SaveImmediately();
}

void Option::SetSFX(bool isActive) {
    Change().onSFX = isActive;
    Global::SoundMgr().SetOnSFX(isActive);
    SaveImmediately();
}

void Option::SetPushMsg(bool isActive) {
    Change().onPushMsg = isActive;
    SaveImmediately();
}

std::string Option::ToString() const {
    return Platform::Format("[OPTION] OnBGM : {0}, OnSFX : {1}, OnPushMsg : {2}", OnBGM(), OnSFX(),
                            OnPushMsg());
}

} // namespace Tolva
