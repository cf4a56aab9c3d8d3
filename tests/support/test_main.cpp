// The main of every test program: an offscreen QApplication on a pretended 1024 x 768
// screen at 96 dots per inch without window frames, and a HOME of the process's own. The
// screen's device pixel ratio is 1, or the one --device-pixel-ratio=R names (a dense
// screen: 1.25, 1.5, 2). With --screen-without-mode the screen has no size at all, as an X
// screen whose only output has no mode (a headless or VNC server, the only monitor off).
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/look.h"
#include "platform/translations.h"
#include "support/scratch.h"

namespace {

// Returns the first option value that is a whole number text from 1 to 4, unchanged, for use in
// the JSON. A value such as "1.5x" is passed over because strtod stops at the x, and the scan goes
// on; with no usable value the ratio is "1".
std::string devicePixelRatio(int argc, char** argv) {
    const std::string option = "--device-pixel-ratio=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(option, 0) != 0) continue;
        const std::string wanted = arg.substr(option.size());
        char* end = nullptr;
        const double ratio = std::strtod(wanted.c_str(), &end);
        if (!wanted.empty() && *end == '\0' && ratio >= 1 && ratio <= 4) return wanted;
    }
    return "1";
}

bool hasOption(int argc, char** argv, const std::string& option) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == option) return true;
    return false;
}

std::string writeScreenConfig(const std::string& ratio, bool withoutMode) {
    const QString path =
        QString::fromStdString(testing_support::scratchFolder("screen")) + "/screen.json";
    const QByteArray size =
        withoutMode ? R"("width":0,"height":0,)" : R"("width":1024,"height":768,)";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"screens":[{"name":"test","x":0,"y":0,)" + size +
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":)" +
                   QByteArray::fromStdString(ratio) + R"(}],"windowFrameMargins":false})");
    }
    return path.toStdString();
}

void useOwnHome() {
    const QString dir = QString::fromStdString(testing_support::scratchFolder("home"));
    qputenv("HOME", dir.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir + "/.config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // Without one, Qt would make /tmp/runtime-<user> and leave it there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string runtime = testing_support::scratchFolder("runtime");
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    useOwnHome();
    const std::string platformArg =
        "offscreen:configfile=" + writeScreenConfig(devicePixelRatio(argc, argv),
                                                    hasOption(argc, argv, "--screen-without-mode"));
    std::vector<char*> args{argv[0], const_cast<char*>("-platform"),
                            const_cast<char*>(platformArg.c_str())};
    int qtArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(qtArgc, args.data());
    // The game in English whatever the developer's desktop speaks; the tests of the other
    // languages choose theirs.
    platform::useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::applyClassicLook(app);
    return RUN_ALL_TESTS();
}
