// Drives the game's modal windows without sleeps: each scripted action waits for a window
// of its kind to be shown and then runs inside that window's own modal loop, once no other
// modal window stands above it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/form.h"

namespace testing_support {

class ModalDriver : public QObject {
    Q_OBJECT
public:
    // A watchdog unloads every open window and fails the test when a chain hangs.
    explicit ModalDriver(int watchdogMs = 20000);
    ~ModalDriver() override;

    // Queues an action for the next shown window of type T (in the order queued).
    template <typename T>
    void onShow(std::function<void(T&)> action) {
        actions_.push_back({[](QObject* o) { return qobject_cast<T*>(o) != nullptr; },
                            [action](QObject* o) { action(*qobject_cast<T*>(o)); }});
    }

    // The class names of the windows shown so far, in order.
    std::vector<std::string> shown;
    bool allActionsUsed() const { return actions_.empty(); }
    size_t pendingActions() const { return actions_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Action {
        std::function<bool(QObject*)> matches;
        std::function<void(QObject*)> run;
    };
    void watchdogFired();
    // Runs the action once no other modal window stands above the target.
    void runWhenItTakesInput(std::function<void(QObject*)> run, QPointer<QObject> target);

    std::deque<Action> actions_;
    QTimer watchdog_;
};

// Clicks a button the way a player does: press and release of the left mouse button.
void clickWidget(QWidget& widget);

}  // namespace testing_support
