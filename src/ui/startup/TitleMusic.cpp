/*
 * Does nothing without an audio source, and asks the user manager about the music only once the
 * globals are initialized.
 */
#include "ui/startup/TitleMusic.h"

#include "data/user/UserManager.h"
#include "framework/Global.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace Tolva {

void TitleMusic::OnStart() {
    auto* source = Object().GetComponent<Platform::AudioSource>();
    if (source && Global::IsInitialized() && Global::UserMgr().IsOnBGM()) source->Play();
}

} // namespace Tolva
