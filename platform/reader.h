// What a screen reader is told of the game's windows, through Qt's accessibility. Nothing of
// it is set up until a reader asks: a player without one never pays for it at start-up.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace platform {

// Makes the tiles pressable buttons that name their face and cell, and lets a window describe
// itself (Form::readerDescription). Runs once, however often it is called.
void installReaderSupport();

// The name a reader gives the widget in place of what Qt would make of it. Kept until a reader
// turns accessibility on, as naming a widget loads Qt's accessibility at once.
void nameForReaders(QWidget& widget, const QString& name);

// Tells a listening reader that something of the object changed; nothing when none listens.
void tellReaders(QObject* object, QAccessible::Event change);

// Sends every change to `listener` in place of Qt's accessibility, whether or not a reader is
// on (a platform without one, as the offscreen one of the tests, drops them all); nullptr
// gives them back to Qt.
using ReaderListener = void (*)(QAccessibleEvent* change);
void listenToReaderChanges(ReaderListener listener);

}  // namespace platform
