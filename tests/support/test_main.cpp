// The main of every test program: an offscreen QApplication on a pretended 1024 x 768
// screen at 96 dots per inch without window frames, and a HOME of the process's own. The
// screen's device pixel ratio is 1, or TILEWARP_TEST_DPR's (a dense screen: 1.25, 1.5, 2).
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/look.h"
#include "support/scratch.h"

namespace {

std::string devicePixelRatio() {
    const char* wanted = std::getenv("TILEWARP_TEST_DPR");
    if (wanted == nullptr || *wanted == '\0') return "1";
    char* end = nullptr;
    const double ratio = std::strtod(wanted, &end);
    return *end == '\0' && ratio >= 1 && ratio <= 4 ? std::string(wanted) : "1";
}

std::string writeScreenConfig() {
    const QString path =
        QString::fromStdString(testing_support::scratchFolder("screen")) + "/screen.json";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(R"({"screens":[{"name":"test","x":0,"y":0,"width":1024,"height":768,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":)" +
                   QByteArray::fromStdString(devicePixelRatio()) +
                   R"(}],"windowFrameMargins":false})");
    }
    return path.toStdString();
}

void useOwnHome() {
    const QString dir = QString::fromStdString(testing_support::scratchFolder("home"));
    qputenv("HOME", dir.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir + "/.config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    useOwnHome();
    const std::string platformArg = "offscreen:configfile=" + writeScreenConfig();
    std::vector<char*> args{argv[0], const_cast<char*>("-platform"),
                            const_cast<char*>(platformArg.c_str())};
    int qtArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(qtArgc, args.data());
    platform::applyClassicLook(app);
    return RUN_ALL_TESTS();
}
