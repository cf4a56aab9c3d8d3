// The two fonts the game names: asked for by the installed family that Qt would draw them in.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <vector>

#include "platform/fonts_and_colours.h"
#include "platform/twips.h"

namespace {

QString drawnFamily(const QFont& font) { return QFontInfo(font).family(); }

TEST(NamedFonts, AreDrawnInTheFamilyTheNameAloneWouldGive) {
    // The test main registers the classic look's substitutes, as the program does.
    struct Named {
        const char* family;
        QFont font;
    };
    const Named fonts[] = {{"MS Sans Serif", platform::msSansSerif(8.25, false)},
                           {"MS Sans Serif", platform::msSansSerif(9.75, true)},
                           {"Verdana", platform::verdana(21.75, true)}};
    for (const Named& named : fonts) {
        QFont byName(named.family);
        byName.setPointSizeF(named.font.pointSizeF());
        byName.setBold(named.font.bold());
        EXPECT_EQ(drawnFamily(named.font), drawnFamily(byName)) << named.family;
        EXPECT_EQ(QFontInfo(named.font).pixelSize(), QFontInfo(byName).pixelSize()) << named.family;
    }
}

bool sameFamily(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

TEST(InstalledFamily, IsTheNameItselfOrItsFirstInstalledSubstitute) {
    // Two installed families, and one the database lists by foundry where it has any.
    QStringList plain;
    QString byFoundry;
    for (const QString& listed : QFontDatabase::families()) {
        const qsizetype foundry = listed.lastIndexOf(" [");
        if (foundry < 0) {
            plain.append(listed);
        } else if (byFoundry.isEmpty()) {
            byFoundry = listed;
        }
    }
    ASSERT_GE(plain.size(), 2);
    const QString first = plain.at(0);
    const QString second = plain.at(1);
    QFont::insertSubstitutions("Tilewarp Missing A", {"Tilewarp Missing B", second, first});
    QFont::insertSubstitutions("Tilewarp Missing C", QStringList{"Tilewarp Missing D"});
    QFont::insertSubstitutions(first, QStringList{second});

    struct Case {
        QString asked;
        QString expected;
    };
    std::vector<Case> cases = {
        {"Tilewarp Missing A", second},                // the first installed, in the order given
        {"Tilewarp Missing C", "Tilewarp Missing C"},  // none installed: left to Qt's fallback
        {"Tilewarp Unknown", "Tilewarp Unknown"},      // no substitutes at all
        {first, first},                                // installed: before any substitute
        {first.toUpper(), first.toUpper()},            // family names ignore case
    };
    if (!byFoundry.isEmpty()) {
        // "Family [Foundry]" in the list: the plain family is installed, as Qt matches it.
        const QString family = byFoundry.left(byFoundry.lastIndexOf(" ["));
        QFont::insertSubstitutions("Tilewarp Missing E", {family, first});
        cases.push_back({"Tilewarp Missing E", family});
        cases.push_back({byFoundry, byFoundry});
    }
    for (const Case& c : cases) {
        const QString found = platform::installedFamily(c.asked);
        EXPECT_TRUE(sameFamily(found, c.expected))
            << c.asked.toStdString() << " gave " << found.toStdString();
    }
    for (const char* asked : {"Tilewarp Missing A", "Tilewarp Missing C", "Tilewarp Missing E"}) {
        QFont::removeSubstitutions(asked);
    }
    QFont::removeSubstitutions(first);
}

}  // namespace
