// The game's windows as forms, without the game: which windows a modal form holds and when it
// lets go, its wait for the window it opens over, and work done on a thread of its own while
// the windows go on.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/form.h"

using platform::CloseRequest;
using platform::Form;
using platform::FormBorder;

namespace {

// A main window with a button, and a small window that stands above it.
struct TwoForms {
    TwoForms() : main(nullptr, FormBorder::FixedWithMinimize, CloseRequest::Unload) {
        main.moveOuter(0, 0, 6090, 7050);
        mainButton = new QPushButton("Main", &main);
        QObject::connect(mainButton, &QPushButton::clicked, [this] { ++mainClicks; });
        above = std::make_unique<Form>(&main, FormBorder::FixedNoControls, CloseRequest::Ignore);
        above->moveOuter(0, 0, 6090, 3000);
    }

    // Shows the main window and waits for its first painting.
    void showMain() {
        bool painted = false;
        QObject::connect(&main, &Form::firstPainted, [&] { painted = true; });
        main.showModeless();
        ASSERT_TRUE(QTest::qWaitFor([&] { return painted; }, 20000));
    }

    Form main;
    QPushButton* mainButton;
    int mainClicks = 0;
    std::unique_ptr<Form> above;
};

// A form's handler may still run after it has been unloaded (its Ok's click goes on to open
// the next window): from the unloading on, it holds nothing.
TEST(ModalForm, HoldsTheOtherWindowsUntilItIsUnloadedThoughItsHandlerStillRuns) {
    TwoForms forms;
    forms.showMain();
    bool ran = false;
    QTimer::singleShot(0, forms.above.get(), [&] {
        ran = true;
        EXPECT_TRUE(Form::heldByModalForm(*forms.mainButton));
        QTest::mouseClick(forms.mainButton, Qt::LeftButton);
        EXPECT_EQ(forms.mainClicks, 0) << "the main window took a click under the modal form";
        forms.above->unload();
        EXPECT_FALSE(Form::heldByModalForm(*forms.mainButton));
        QTest::mouseClick(forms.mainButton, Qt::LeftButton);
        EXPECT_EQ(forms.mainClicks, 1) << "the unloaded form still held the main window";
    });
    forms.above->showModal();
    EXPECT_TRUE(ran);
}

// Over a window that has been painted already the form shows at once: it does not wait for a
// first painting that has been and gone. The first event the program handles after the call
// finds the form on the screen.
TEST(ModalForm, OverAWindowAlreadyPaintedShowsAtOnce) {
    TwoForms forms;
    forms.showMain();
    bool shownAtFirstEvent = false;
    QTimer::singleShot(0, forms.above.get(), [&] {
        shownAtFirstEvent = forms.above->isVisible();
        forms.above->unload();
    });
    forms.above->showModal();
    EXPECT_TRUE(shownAtFirstEvent) << "the form waited before it showed";
}

// A form destroyed while its own modal showing runs (by a handler inside its loop) ends that
// showing, and the showing around it holds the windows again: no event on the way reads the
// destroyed form (AddressSanitizer would tell).
TEST(ModalForm, DestroyedInsideItsOwnShowingLeavesTheHoldToTheShowingAroundIt) {
    TwoForms forms;
    forms.showMain();
    auto inner = std::make_unique<Form>(forms.above.get(), FormBorder::FixedNoControls,
                                        CloseRequest::Ignore);
    inner->moveOuter(0, 0, 6090, 2000);
    bool destroyedInside = false;
    // Once the inner form is shown, its loop is the one running.
    QTimer destroyer;
    destroyer.setInterval(0);
    QObject::connect(&destroyer, &QTimer::timeout, [&] {
        if (!inner->isVisible()) return;
        destroyer.stop();
        inner.reset();
        destroyedInside = true;
        EXPECT_TRUE(Form::heldByModalForm(*forms.mainButton)) << "the outer form let go";
        QTest::mouseClick(forms.mainButton, Qt::LeftButton);
        EXPECT_EQ(forms.mainClicks, 0) << "the main window took a click under the outer form";
    });
    QTimer::singleShot(0, forms.above.get(), [&] {
        destroyer.start();
        Form* shown = inner.get();
        shown->showModal();  // returns once the form is gone
        EXPECT_TRUE(destroyedInside);
        QTest::mouseClick(forms.mainButton, Qt::LeftButton);
        EXPECT_EQ(forms.mainClicks, 0);
        forms.above->unload();
    });
    forms.above->showModal();
    EXPECT_FALSE(Form::heldByModalForm(*forms.mainButton));
    QTest::mouseClick(forms.mainButton, Qt::LeftButton);
    EXPECT_EQ(forms.mainClicks, 1);
}

// A work that ends only once the interface has run: a timer of the interface thread lets it
// go. Everything it uses is its own.
struct HeldWork {
    std::shared_ptr<std::atomic<bool>> letGo = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> sawLetGo = std::make_shared<std::atomic<bool>>(false);

    std::function<void()> work() const {
        return [letGo = letGo, ended = ended, sawLetGo = sawLetGo] {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!*letGo && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *sawLetGo = letGo->load();
            *ended = true;
        };
    }
};

TEST(WorkOfAForm, RunsWhileTheWindowsGoOnAndNoneTakesInput) {
    TwoForms forms;
    forms.showMain();
    const HeldWork held;
    bool ranMeanwhile = false;
    QTimer::singleShot(0, forms.above.get(), [&] {
        ranMeanwhile = true;
        EXPECT_TRUE(Form::heldByModalForm(*forms.mainButton));
        QTest::mouseClick(forms.mainButton, Qt::LeftButton);
        *held.letGo = true;
    });
    EXPECT_TRUE(forms.above->waitForWork(held.work()));
    EXPECT_TRUE(ranMeanwhile) << "the interface stood still while the work ran";
    EXPECT_TRUE(*held.ended);
    EXPECT_TRUE(*held.sawLetGo);
    EXPECT_EQ(forms.mainClicks, 0) << "the main window took a click meanwhile";
    EXPECT_FALSE(Form::heldByModalForm(*forms.mainButton)) << "held after the work";
}

// The main window closed while the work runs: the game is ending and does not wait for it.
// The work ends on its own afterwards; an unloaded form does no more work.
TEST(WorkOfAForm, IsLeftToEndOnItsOwnWhenTheGameEnds) {
    TwoForms forms;
    forms.showMain();
    const HeldWork held;
    QTimer::singleShot(0, &forms.main, [&] { forms.main.close(); });
    EXPECT_FALSE(forms.above->waitForWork(held.work()));
    EXPECT_TRUE(forms.main.isUnloaded());
    EXPECT_FALSE(*held.ended) << "the game waited for the work";
    *held.letGo = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.ended->load(); }, 20000));

    bool ranAgain = false;
    EXPECT_FALSE(forms.above->waitForWork([&ranAgain] { ranAgain = true; }));
    EXPECT_FALSE(ranAgain);
}

}  // namespace
