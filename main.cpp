// Tilewarp: puts the game together from the real services and runs it.
#include <QApplication>

#include "board/main_window.h"
#include "platform/display.h"
#include "platform/exit_deadline.h"
#include "platform/look.h"
#include "platform/reader.h"
#include "platform/sdl_sound.h"
#include "platform/system.h"
#include "platform/translations.h"

namespace {

// Runs the game until its main window is unloaded; the exit status.
int play(QApplication& app, const board::GameServices& services) {
    rules::GameState state;
    board::MainWindow main(state, services);
    // Once the main window is unloaded the program ends as soon as the running handlers
    // return, whatever other window is still about (a window closing alone would not do).
    QObject::connect(&main, &platform::Form::unloaded, &app, [] { QCoreApplication::exit(0); });
    main.showModeless();
    if (main.isUnloaded()) return 0;
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    platform::chooseDisplaySystem();
    platform::ExitDeadline teardown;  // outlives the QApplication, whose teardown it bounds
    QApplication app(argc, argv);
    platform::watchForScreenReader();
    QApplication::setApplicationName("tilewarp");
    QApplication::setDesktopFileName("tilewarp");
    platform::useLanguage();
    platform::applyClassicLook(app);

    platform::QtScreenMetrics screen;
    platform::TimeSeededRandom random;
    platform::ProcExecutablePath executable;
    platform::SdlSoundService sound(platform::soundSearchFolders(executable.path()));

    const int status = play(app, {screen, random, sound, executable});
    // The best times are on disk by now: a sound device that hangs must not keep the process.
    if (sound.shutDown() == platform::SoundShutDown::DeviceLeftBlocked)
        platform::exitWithoutFlushingOtherStreams(status);
    teardown.arm(status, platform::kTeardownAllowance);
    return status;
}
