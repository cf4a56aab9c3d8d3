// Prints what the game speaks under this process's locale: its language, a text of Qt's own
// and three spoken times, one a line.
#include <QCoreApplication>
#include <cstdio>

#include "platform/translations.h"
#include "rules/spoken.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString language = platform::useLanguage();
    std::printf("%s\n%s\n", qPrintable(language),
                qPrintable(QCoreApplication::translate("QLineEdit", "Select All")));
    for (const int seconds : {1, 23, 25}) {
        const rules::ClockValue clock{0, static_cast<int16_t>(seconds)};
        std::printf("%s\n", rules::spokenDuration(clock, platform::gameWording()).c_str());
    }
    return 0;
}
