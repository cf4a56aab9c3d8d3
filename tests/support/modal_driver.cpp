// Drives the game's modal windows without sleeps.
#include "support/modal_driver.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace testing_support {

ModalDriver::ModalDriver(int watchdogMs) {
    qApp->installEventFilter(this);
    // It keeps firing, so that every window of a stuck chain is closed in turn.
    watchdog_.setSingleShot(false);
    watchdog_.setInterval(watchdogMs);
    connect(&watchdog_, &QTimer::timeout, this, &ModalDriver::watchdogFired);
    watchdog_.start();
}

ModalDriver::~ModalDriver() { qApp->removeEventFilter(this); }

bool ModalDriver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    shown.push_back(watched->metaObject()->className());
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (!it->matches(watched)) continue;
        auto run = it->run;
        actions_.erase(it);
        QPointer<QObject> target(watched);
        // Runs once the window's own modal loop is going. A short timer rather than a
        // posted call or a zero timer: a loop nested deep inside event delivery may sleep
        // through those until something else wakes it.
        runWhenItTakesInput(run, target);
        break;
    }
    return false;
}

void ModalDriver::runWhenItTakesInput(std::function<void(QObject*)> run, QPointer<QObject> target) {
    QTimer::singleShot(5, this, [this, run, target] {
        if (!target) return;
        // A player answers the modal window on top first (a warning above a table).
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != target.data() && modal->isVisible()) {
            runWhenItTakesInput(run, target);
            return;
        }
        run(target.data());
    });
}

void ModalDriver::watchdogFired() {
    std::string windows;
    for (const std::string& name : shown) windows += " " + name;
    ADD_FAILURE() << "a modal window was still open when the watchdog fired; shown so far:"
                  << windows;
    actions_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) {
            ADD_FAILURE() << "still open: " << dialog->metaObject()->className();
            dialog->reject();
        }
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<platform::Form*>(window);
        if (form && form->isVisible() && form->parentWidget()) {
            ADD_FAILURE() << "still open: " << form->metaObject()->className();
            form->unload();
        }
    }
}

void clickWidget(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }

}  // namespace testing_support
