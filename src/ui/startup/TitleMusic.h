#pragma once

#include "framework/Prelude.h"

namespace Tolva {

/// Plays the clip of its object's audio source once, at launch, unless the music is switched off.
/// The mixer has no channel for the splash and the title, which are gone within seconds.
class TitleMusic : public Behaviour {
protected:
    void OnStart() override;
};

} // namespace Tolva
