// The keys window "Keys", opened by F1.
#include "dialogs/keys_window.h"

#include <QPushButton>

#include "dialogs/dialogs.h"
#include "dialogs/keys_window_layout.h"
#include "platform/controls.h"
#include "platform/fonts_and_colours.h"
#include "platform/twips.h"

namespace dialogs {

namespace layout = keys_window_layout;

// Builds a fixed window of key descriptions from a list of strings, one label to a string, with an
// Ok button that unloads it. The constructor makes the controls, place() ties the window to the
// host's left edge and width, and showKeys() runs it modally from the stack.
KeysWindow::KeysWindow(DialogHost& host)
    : platform::Form(&host.hostWindow(), platform::FormBorder::FixedNoControls,
                     platform::CloseRequest::Unload),
      host_(host) {
    setWindowTitle(tr("Keys"));
    platform::makeIconImage(this, layout::kIcon);
    const QFont font = platform::msSansSerif(8.25, true);
    const QStringList shown = lines();
    for (int i = 0; i < shown.size(); ++i) {
        platform::TwipsRect place = layout::kFirstLine;
        // Each label starts 495 twips below the last, 15 more than its height. The sixth starts at
        // 150 + 5 * 495 = 2625 and ends at 3105, above Ok at 3300; a seventh would end at 3600 and
        // overlap the button.
        place.top += i * layout::kLinePitch;
        platform::makeLabel(this, shown[i], font, place, {.wordWrap = true});
    }
    ok_ = platform::makeButton(this, tr("Ok"), layout::kOkButton);
    connect(ok_, &QPushButton::clicked, this, [this] { unload(); });
}

QStringList KeysWindow::lines() {
    return {
        tr("Arrow keys: slide a tile into the blank; Left takes the tile right of the blank."),
        tr("Space or Enter: slide the tile that has the focus. Tab: the next control."),
        tr("H: a hint.  S: Solve; Escape or an arrow key stops it."),
        tr("Hint and Solve keep the game out of the top five."),
        tr("B: the blank's cell and the board row by row, for a screen reader."),
        tr("F1: these keys."),
    };
}

void KeysWindow::load() { place(); }

void KeysWindow::place() {
    // As the name entry stands: at the main window's left, as wide, its top against the board.
    moveOuter(host_.leftTwips(),
              platform::twipsPerPixelY() * layout::kTopPixels + host_.desktopOffsetTwips(),
              host_.outerWidthTwips(), platform::twipsPerPixelY() * layout::kOuterHeightPixels);
}

// Focus goes to Ok on every show, so the keyboard can close the window at once.
void KeysWindow::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    ok_->setFocus();
}

void showKeys(DialogHost& host) {
    KeysWindow keys(host);
    keys.showModal();
}

}  // namespace dialogs
