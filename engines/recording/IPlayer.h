#pragma once

#include "lumivex/media/IPlayer.h"

namespace tvex {

// The playback state is the camera library's, property for property: both libraries' players
// and workers share it.
using IPlayer = lumivex::IPlayer;

} // namespace tvex
