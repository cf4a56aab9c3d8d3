// The choice of display system, made before the application starts.
#pragma once

namespace platform {

// The game places its bars and dialogs on the screen itself, which Wayland does not let
// programs do. Where the session offers X as well (XWayland), the game runs on X; where it
// offers Wayland alone, natively on Wayland. A choice the player made for Qt is kept.
void chooseDisplaySystem();

}  // namespace platform
