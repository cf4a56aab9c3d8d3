// What the small windows see of the main window: where the best times are kept, the window's
// place and width, and the tiles' drawings. The main window is their host.
#pragma once

#include "rules/game_state.h"

class QWidget;

namespace dialogs {

class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual rules::GameState& state() = 0;
    // The window the small windows stand above.
    virtual QWidget& hostWindow() = 0;
    // The main window's outer place and width, in twips on the screen.
    virtual double leftTwips() const = 0;
    virtual double topTwips() const = 0;
    virtual double outerWidthTwips() const = 0;
    // The outer width the game gave the main window, in twips: a desktop that draws its frame
    // thicker than the classic one may make it wider on the screen (outerWidthTwips).
    virtual double givenWidthTwips() const = 0;
    // How much lower than on the classic desktop the desktop first put the main window's
    // inside (a top panel, a taller title bar), in twips: the small windows placed from the
    // top of the screen stand that much lower, keeping their place against the board.
    virtual double desktopOffsetTwips() const = 0;
    // Removes the drawing of every tile, 0 to 23.
    virtual void clearTileDrawings() = 0;
    // Whether the game just solved may enter the top five: not when the player had help.
    virtual bool mayEnterTopFive() const = 0;
};

}  // namespace dialogs
