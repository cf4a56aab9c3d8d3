// A window of the game: a top-level widget placed and sized in twips by its outer size
// (frame and title bar included), shown modelessly or modally, and unloaded by the game.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QEventLoop;

namespace platform {

enum class FormBorder {
    FixedWithMinimize,  // the main window: title bar, close and minimise, not resizable
    FixedNoControls,    // fixed single border with a title bar and no buttons on it
    SizableNoControls,  // a resizable border with a title bar and no buttons on it
    None,               // a bar: no border, no title bar, no taskbar entry
};

// The client size a window of this border gets for an outer size, inside a window manager's
// frame of these margins: the outer size less the frame, but never less than the client the
// border was designed with (the classic frame's), nor than `minimum`. A bar has no frame by
// design: the margins a window manager draws around it (shadows, say) take nothing from it.
QSize clientSize(FormBorder border, QSize outer, QMargins margins, QSize minimum);

// How much lower a window's inside stands than on the classic desktop, whose work area begins
// at the top of the screen and whose title bars are 19 pixels tall: its top on the screen
// against the top the game asked for the window's outer edge plus the classic frame above the
// inside. Never below 0: a desktop that puts it as high or higher moves nothing. In pixels.
int desktopOffset(FormBorder border, int askedOuterTop, int clientTop);

// What a close request from the window manager does.
enum class CloseRequest { Ignore, Unload };

class Form : public QWidget {
    Q_OBJECT
public:
    // A form with a parent stays above it; only the main window has none.
    Form(QWidget* parent, FormBorder border, CloseRequest closeRequest);
    ~Form() override;

    // Outer geometry, in twips on the screen.
    void moveOuter(double left, double top, double width, double height);
    double leftTwips() const;
    double topTwips() const;
    double outerWidthTwips() const;
    double outerHeightTwips() const;
    // The outer width the game gave the window: a frame drawn thicker than the classic one may
    // make the window wider on the screen than this.
    double givenOuterWidthTwips() const;
    // How much lower than on the classic desktop (desktopOffset) the desktop put the window's
    // inside where it first placed it, in pixels; 0 until then. Measured once: the player's
    // moves of the window later change nothing of it.
    int desktopOffsetPixels() const { return desktopOffset_; }

    // Shows the form modelessly; runs load() before the first showing.
    void showModeless();
    // Shows the form modally: returns once unload() has been called. Other windows repaint
    // and timers fire meanwhile, but only this window takes input. Modal forms nest. While it
    // is shown neither it nor the window it stands above stays minimised: both come back at
    // once.
    void showModal();
    // Neither showing opens a form whose owner (the window it stands above, or one above
    // that) has been unloaded: the game is ending. The form counts as unloaded at once.
    // Hides the form and ends its modal showing; the form is spent afterwards.
    void unload();
    bool isUnloaded() const { return unloaded_; }
    // An unloaded form leaves the screen at once as it is hidden, also on weston's XWayland,
    // which would otherwise keep showing it for a moment (platform/screen_leaving.h).
    void setVisible(bool visible) override;

    // Runs `work` on a thread of its own and returns once it has ended, true. Meanwhile the
    // windows repaint and timers fire, but none takes input: the other windows are held as by
    // this form's modal showing, and the player's clicks and keys wait until the work is done.
    // When this form, or a window it stands above, is unloaded first (the game is ending) it
    // returns false at once, and the work ends on its own: it must own all that it uses. An
    // unloaded form does no more work.
    bool waitForWork(std::function<void()> work);

    // What a screen reader gives as the window's description; none by default.
    virtual QString readerDescription() const { return {}; }

    // The client area never gets smaller than this, however thick a frame is drawn.
    void setMinimumClient(QSize pixels) { minimumClient_ = pixels; }

    // The form's modal showing stands above the window of `widget`: that window takes no
    // input (no click, key, shortcut or reader's action) until the modal form is unloaded,
    // whether or not the window manager shows the modal form.
    static bool heldByModalForm(const QWidget& widget);
    // The form is shown modally without the window manager being told that it is modal
    // (windowManagerAttachesModalDialogs): the game alone holds the other windows.
    bool modalUntoldToWindowManager() const { return modalUntoldToWindowManager_; }

signals:
    void unloaded();
    // The window stands where the desktop first placed it, and has been painted.
    void placedByDesktop(QPrivateSignal);
    // The window has been painted for the first time.
    void firstPainted(QPrivateSignal);

protected:
    // The form's Load event: runs once, right before it is first shown.
    virtual void load() {}
    // Places the form by the window it stands above: from load(), and again should the
    // desktop place that window only once the form has been shown (mutter 48 on X11 maps its
    // first window seconds late).
    virtual void place() {}

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool ownerUnloaded() const;
    // Waits (briefly at most) until the window this form stands above has been placed by the
    // desktop and painted.
    void waitForOwnerInPlace();
    void placeAgainOnceOwnerPlaced();
    void ensureLoaded();
    void notePlacement();
    void notePlacementInWestonFrame();
    void placedAt(QPoint client);
    void windowStateChanged();
    void bringBackFromMinimised();
    void markUnloaded();
    void repeatMapRequest();
    void applyOuterGeometry();
    void letWaylandMaximiseSafely();
    void followFrameMargins();
    QMargins currentFrameMargins() const;
    QSize clientFor(QMargins margins) const;

    FormBorder border_;
    CloseRequest closeRequest_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool hasOuterRequest_ = false;
    bool watchesWaylandStates_ = false;
    bool painted_ = false;
    bool modalUntoldToWindowManager_ = false;
    // Where the desktop first put the window's inside, once known; whether a window manager
    // is to frame it.
    std::optional<QPoint> firstPlace_;
    std::optional<bool> toBeFramed_;
    int desktopOffset_ = 0;
    QRect outerRequestPixels_;
    QMargins appliedMargins_;
    QSize appliedClient_;
    QSize minimumClient_;
    QEventLoop* modalLoop_ = nullptr;
    // While the shown window is not on the screen: whether a window manager has left its map
    // request unanswered.
    QTimer mapRequestCheck_;
};

}  // namespace platform
