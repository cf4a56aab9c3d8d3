// What a screen reader is told of the game's windows, through Qt's accessibility. Nothing of
// it is set up until a reader asks: a player without one never pays for it at start-up.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QObject;
class QWidget;

namespace platform {

// Makes the tiles pressable buttons that name their face and cell, and lets a window describe
// itself (Form::readerDescription). Runs once, however often it is called.
void installReaderSupport();

// The name a reader gives the widget in place of what Qt would make of it. Kept until a reader
// turns accessibility on, as naming a widget loads Qt's accessibility at once.
void nameForReaders(QWidget& widget, const QString& name);

// The description a reader gives the widget, kept as its name is (above).
void describeForReaders(QWidget& widget, const QString& description);

// Tells a listening reader that something of the object changed; nothing when none listens.
void tellReaders(QObject* object, QAccessible::Event change);

// While alive, the text changes the game makes in these widgets are not told to readers: a
// clock box is read when the player asks for it, not each time the clock ticks (Orca speaks
// every change of the focused box). What the player types is told as ever.
class QuietForReaders {
public:
    explicit QuietForReaders(std::initializer_list<QObject*> objects);
    ~QuietForReaders();
    QuietForReaders(const QuietForReaders&) = delete;
    QuietForReaders& operator=(const QuietForReaders&) = delete;
};

// Whether a change that Qt tells reaches them: not the text change of a quiet widget.
bool passesToReaders(const QAccessibleEvent& change);

// Hides a widget from readers (its text is read elsewhere, with more words).
void hideFromReaders(QWidget& widget);

// Whether announcements go anywhere: a reader listens, or a test does.
bool readersListening();

// Speaks the words through a running screen reader, whatever the focus is on; nothing when
// none listens. Qt 6.8 and later announce them; Qt 6.4 has no announcement event, so the
// words go out as a description change of the focused object, which Orca 43 speaks (see
// reader.cpp).
void announceToReaders(const QString& words);

// Tells a listening reader that the object's description changed, where the game speaks that
// change in words of its own (a move names the tile's new cell and the tiles home). Qt 6.4
// sends no text with such a change, and Orca 43 speaks nothing of it; Qt 6.8 sends the text,
// and Orca 48 speaks the change of the focus and of the windows around it. So with Qt 6.8 a
// window around the focus is not told (it would repeat the game's words each move); its
// description is read when asked.
void tellReadersOfSpokenChange(QObject* object);

// While held (Solve plays and tells its progress in words of its own), the focus's own
// description change is left untold with Qt 6.8 as well: Orca 48 would speak each one. The
// focus is told once the hold ends, so that it reads right when asked.
void holdSpokenChanges(bool hold);

// Has a listening reader hear the window's description anew, as the window comes back to the
// player (the board after the notice). Orca 43 reads a window's description as it comes
// back: with Qt 6.4 the change is told, so that the new one is read. Orca 48 reads a window's
// name alone: with Qt 6.8 and later the description is announced.
void describeWindowToReaders(QWidget& window);

// Called right after the application is made and before any window: lets a screen reader
// that starts after the game read it (Qt 6.4 looks for one only at its start; Qt 6.8 and
// later watch for one themselves).
void watchForScreenReader();

// How the game reaches a reader on a given Qt: its own event (Qt 6.8 and later), the
// description change that Orca 43 speaks (written for Qt 6.4's bridge), or not at all.
enum class AnnouncementRoute { AnnouncementEvent, DescriptionChange, None };
AnnouncementRoute announcementRoute(bool builtWithAnnouncementEvent, const char* runningQt);
// Who lets a reader started after the game find it: Qt itself (6.8 and later), the game's
// watch (written for Qt 6.4's bridge), or nobody (a Qt between, which says so in one line).
enum class LateReaderRoute { QtWatches, GameWatches, Nobody };
LateReaderRoute lateReaderRoute(const char* runningQt);
// Whether the game's own handler of Qt's accessibility changes (QuietForReaders) runs: it
// leans on how updateAccessibility passes changes on, read in Qt 6.4 and 6.8.
bool changeHandlerApplies(const char* runningQt);

// A place on a window that only a reader finds: not drawn, not clicked, not in the tab order.
// It reads as text with its name and description.
class ReaderSpot : public QWidget {
    Q_OBJECT
public:
    explicit ReaderSpot(QWidget* parent);
    void setReaderText(const QString& name, const QString& description);
    const QString& readerName() const { return name_; }
    const QString& readerDescription() const { return description_; }

private:
    QString name_;
    QString description_;
};

// Sends every change to `listener` in place of Qt's accessibility, whether or not a reader is
// on (a platform without one, as the offscreen one of the tests, drops them all), and so do
// the changes Qt's widgets tell while accessibility is on; nullptr gives them back to Qt.
using ReaderListener = void (*)(QAccessibleEvent* change);
void listenToReaderChanges(ReaderListener listener);
// Sends every announcement to `listener` in place of the reader; nullptr gives them back.
using AnnouncementListener = void (*)(const QString& words);
void listenToAnnouncements(AnnouncementListener listener);

}  // namespace platform
