// The game in each of its languages: every text of every window fits its control with the
// real fonts, the language follows the locale, the spoken words and the best-times file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/best_times_warning.h"
#include "dialogs/keys_window.h"
#include "dialogs/name_entry.h"
#include "dialogs/new_bitmap_dialog.h"
#include "dialogs/notice_bars.h"
#include "dialogs/top_five.h"
#include "platform/look.h"
#include "platform/translations.h"
#include "rules/sound.h"
#include "rules/spoken.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using testing_support::clickWidget;
using testing_support::GameFixture;

namespace {

const char* const kLanguages[] = {"en", "de", "fr", "es", "it",   "pt_BR",
                                  "nl", "pl", "ru", "ja", "zh_CN"};

// Switches the game to a language for the test's length, and back to English after it.
class InLanguage {
public:
    explicit InLanguage(const QString& language) {
        chosen = platform::useLanguage(QLocale(language));
        platform::applyClassicLook(*qApp);
    }
    ~InLanguage() {
        platform::useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::applyClassicLook(*qApp);
    }
    QString chosen;
};

// ---- What a text needs against the room its control gives it --------------------------

QString shown(QString text) { return text.replace('\n', QChar::LineSeparator); }

// The width and height of one line of the text as Qt lays it out, fallback fonts included.
QSizeF lineSize(const QString& text, const QFont& font) {
    QTextLayout layout(shown(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return {line.naturalTextWidth(), line.height()};
}

// The inked pixels of one line of the text, drawn with its baseline at y = 0 at the screen's
// own pixels, in logical pixels.
QRectF inkOf(const QString& text, const QFont& font) {
    const QSizeF line = lineSize(text, font);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const int margin = 8;
    QImage picture(int((line.width() + 2 * margin) * ratio), int((3 * line.height()) * ratio),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal baseline = std::ceil(2 * line.height());  // on a whole pixel, as Qt draws
    painter.drawText(QPointF(margin, baseline), text);
    painter.end();
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) continue;
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (bottom < 0) return {};
    return QRectF(0, top / ratio - baseline, line.width(), (bottom + 1 - top) / ratio);
}

struct Wrapped {
    qreal widest = 0;  // the widest line: a word wider than the room overflows
    qreal height = 0;
};

Wrapped wrapped(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(shown(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    Wrapped result;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, result.height));
        result.widest = std::max(result.widest, line.naturalTextWidth());
        result.height += line.height();
    }
    layout.endLayout();
    return result;
}

// How far down a label may draw: to its bottom, to its window's, or to the top of a visible
// control beneath it that it overlaps, whichever comes first.
int roomBelow(const QWidget& label) {
    const QRect place = label.geometry();
    int bottom = std::min(place.bottom() + 1, label.parentWidget()->height());
    for (const QObject* child : label.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other == &label || other->isHidden()) continue;
        const QRect there = other->geometry();
        const bool overlapsAcross = there.left() < place.right() && there.right() > place.left();
        if (overlapsAcross && there.top() > place.top() && there.top() < bottom)
            bottom = there.top();
    }
    return bottom - place.top();
}

struct Misfit {
    std::string where;
    std::string text;
    std::string need;
};

std::string size(qreal width, qreal height) {
    std::ostringstream out;
    out << width << " x " << height;
    return out.str();
}

void measureButton(const QPushButton& button, std::vector<Misfit>& misfits) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, &button);
    const QSizeF need = lineSize(button.text(), button.font());
    if (need.width() > room.width() - 1 || need.height() > room.height())
        misfits.push_back(
            {"button", button.text().toStdString(),
             size(need.width(), need.height()) + " in " + size(room.width() - 1, room.height())});
}

void measureOption(const QRadioButton& option, std::vector<Misfit>& misfits) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    const QRect room =
        option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    const QSizeF need = lineSize(option.text(), option.font());
    if (need.width() > room.width() || need.height() > room.height())
        misfits.push_back(
            {"option", option.text().toStdString(),
             size(need.width(), need.height()) + " in " + size(room.width(), room.height())});
}

void measureFrame(const QGroupBox& frame, std::vector<Misfit>& misfits) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // The title box is as tall as the frame's first family's line, and the style cuts off
    // what stands below it; the line's baseline stands as low as its tallest font needs.
    QTextLayout layout(frame.title(), frame.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal inkBottom = qRound(line.ascent()) + inkOf(frame.title(), frame.font()).bottom();
    const int width = frame.width() - 2 * title.left();
    // One device pixel of slack: the English "Bitmap" touches it with its "p".
    const qreal slack = 1 / QGuiApplication::primaryScreen()->devicePixelRatio();
    if (line.naturalTextWidth() > width || inkBottom > title.height() + slack)
        misfits.push_back(
            {"frame title", frame.title().toStdString(),
             size(line.naturalTextWidth(), inkBottom) + " in " + size(width, title.height())});
}

void measureLabel(const QLabel& label, std::vector<Misfit>& misfits) {
    const QString text = label.text();
    if (text.isEmpty()) return;
    const int width = label.contentsRect().width();
    const int room = roomBelow(label);
    if (label.wordWrap()) {
        const Wrapped need = wrapped(text, label.font(), width);
        if (need.widest > width || need.height > room)
            misfits.push_back({"wrapped label", text.toStdString(),
                               size(need.widest, need.height) + " in " + size(width, room)});
        return;
    }
    // A one-line label keeps the font's own baseline (platform::Label): what counts below
    // it is the ink.
    const QRectF ink =
        inkOf(text, label.font()).translated(0, QFontMetricsF(label.font()).ascent());
    const qreal advance = lineSize(text, label.font()).width();
    if (advance > width || ink.bottom() > room)
        misfits.push_back({"label", text.toStdString(),
                           size(advance, ink.bottom()) + " in " + size(width, room)});
}

// The top five's ordinals stand one word a row beside the names.
void measureOrdinals(const QLabel& ordinals, std::vector<Misfit>& misfits) {
    const QStringList words = ordinals.text().split(' ', Qt::SkipEmptyParts);
    if (words.size() != 5)
        misfits.push_back({"ordinals", ordinals.text().toStdString(), "five words"});
    for (const QString& word : words) {
        const qreal width = lineSize(word, ordinals.font()).width();
        if (width > ordinals.width())
            misfits.push_back({"ordinal", word.toStdString(),
                               size(width, 0) + " in " + size(ordinals.width(), 0)});
    }
}

// Every text of the window against its control; the ordinals of a top five apart.
std::vector<Misfit> misfitsOf(QWidget& window, const QWidget* ordinals = nullptr) {
    std::vector<Misfit> misfits;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isHidden()) continue;
        if (widget == ordinals) {
            measureOrdinals(*qobject_cast<QLabel*>(widget), misfits);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            measureButton(*button, misfits);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            measureOption(*option, misfits);
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            measureFrame(*frame, misfits);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            measureLabel(*label, misfits);
        }
    }
    for (Misfit& misfit : misfits)
        misfit.where = window.metaObject()->className() + (" " + misfit.where);
    return misfits;
}

std::string described(const std::vector<Misfit>& misfits) {
    std::string text;
    for (const Misfit& m : misfits) text += m.where + " \"" + m.text + "\": " + m.need + "\n";
    return text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The clock shows 0:50 as the board is solved: it stops there, before the fanfare plays.
void solvedIn50Seconds(GameFixture& game) {
    game.sound.whilePlaying = [&game](const std::string& file) {
        if (file != rules::soundFileOf(rules::Sound::Fanfare)) return;
        game.form->minutesBox().setText("0");
        game.form->secondsBox().setText("50");
    };
}

// ---- The language follows the locale, as in any Qt program -------------------------------

// What the game speaks with only these locale variables set: its language, Qt's own "Select
// All" and the spoken times of 1, 23 and 25 seconds.
std::vector<std::string> spokenUnder(const QStringList& variables) {
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(TILEWARP_LANGUAGE_PROBE, {});
    if (!probe.waitForFinished(20000)) return {"(no answer)"};
    std::vector<std::string> lines;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (!line.isEmpty()) lines.push_back(line.toStdString());
    return lines;
}

TEST(Translations, TheLanguageFollowsTheLocaleAndAnUnknownOneIsEnglish) {
    const struct {
        QStringList variables;
        const char* language;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"}, "de"},
        {{"LANG=de_AT.UTF-8"}, "de"},
        {{"LANG=C"}, "en"},
        {{"LANG=en_US.UTF-8"}, "en"},
        {{"LANG=sv_SE.UTF-8"}, "en"},
        {{"LANG=pt_BR.UTF-8"}, "pt_BR"},
        {{"LANG=pt_PT.UTF-8"}, "en"},
        {{"LANG=zh_CN.UTF-8"}, "zh_CN"},
        {{"LANG=zh_TW.UTF-8"}, "en"},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=fr:de"}, "fr"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=sv:it"}, "it"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=xx_YY"}, "en"},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"}, "ru"},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=C"}, "en"},
        {{"LANG=en_US.UTF-8", "LC_ALL=ja_JP.UTF-8"}, "ja"},
        // As Qt reads them: LANGUAGE counts even under the C locale; cleared, it does not.
        {{"LC_ALL=C", "LANGUAGE=nl", "LANG=de_DE.UTF-8"}, "nl"},
        {{"LC_ALL=C", "LANGUAGE=", "LANG=de_DE.UTF-8"}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variables.join(' ').toStdString());
        const std::vector<std::string> spoken = spokenUnder(c.variables);
        ASSERT_FALSE(spoken.empty());
        EXPECT_EQ(spoken[0], c.language);
    }
}

TEST(Translations, EachLanguageSpeaksItsOwnPluralFormsAndQtsOwnTexts) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* locale;
        Lines spoken;
    } cases[] = {
        // English: the forms come from the English file beneath, not from "second(s)".
        {"C", {"en", "Select All", "1 second", "23 seconds", "25 seconds"}},
        {"de_DE.UTF-8", {"de", "Alles auswählen", "1 Sekunde", "23 Sekunden", "25 Sekunden"}},
        {"pl_PL.UTF-8", {"pl", "Zaznacz wszystko", "1 sekunda", "23 sekundy", "25 sekund"}},
        {"ru_RU.UTF-8", {"ru", "Выделить всё", "1 секунда", "23 секунды", "25 секунд"}},
        {"ja_JP.UTF-8", {"ja", "すべてを選択", "1秒", "23秒", "25秒"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(spokenUnder({QString("LANG=") + c.locale}), c.spoken);
    }
}

// ---- What a screen reader hears, in the game's language --------------------------------

std::vector<QString> announced;
void hearAnnouncement(const QString& words) { announced.push_back(words); }

QString readName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

TEST(Translations, AReaderHearsTheGameInItsLanguage) {
    const struct {
        const char* language;
        const char* pictureTile;  // the Bolts face's tile 7
        const char* notBeside;    // "7 is not beside the blank"
        const char* noTileRight;  // the Left key with the blank at the right edge
        const char* board;        // how the B key's words begin
        const char* tilesHome;    // the main window's words at the start
    } cases[] = {
        {"de", "Bolzen, Teil 7", "7 liegt nicht neben der Lücke", "Keine Kachel rechts der Lücke",
         "Lücke in Zeile 4, Spalte 4. Zeile 1: Bolzen, Teil ", "%1 von 15 Kacheln am Platz"},
        {"ja", "ボルト、ピース7", "7は空きマスの隣にありません", "空きマスの右にタイルはありません",
         "空きマスは4行4列。 1行目：ボルト、ピース", "15枚中%1枚が正しい位置"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        InLanguage language(c.language);
        announced.clear();
        platform::listenToAnnouncements(hearAnnouncement);
        QAccessible::setActive(true);
        {
            GameFixture game;
            game.start(0);
            game.newBitmap(rules::Face::Bolts, true, 0);
            const int home = game.form->board().tilesHome();
            EXPECT_EQ(game.form->readerDescription(), QString(c.tilesHome).arg(home));
            EXPECT_EQ(readName(&game.form->tile(6)), c.pictureTile);
            announced.clear();
            game.form->activateWindow();  // B is the window's shortcut
            ASSERT_TRUE(QTest::qWaitForWindowActive(game.form.get()));
            QTest::keyClick(game.form.get(), Qt::Key_Left);  // the blank stands at the right edge
            QTest::keyClick(game.form.get(), Qt::Key_B);
            QApplication::processEvents();
            ASSERT_EQ(announced.size(), 2u);
            EXPECT_EQ(announced[0], c.noTileRight);
            EXPECT_TRUE(announced[1].startsWith(c.board)) << announced[1].toStdString();
        }
        QAccessible::setActive(false);
        platform::listenToAnnouncements(nullptr);
        // The rules' words through the game's wording.
        EXPECT_EQ(rules::spokenNotBeside("7", platform::gameWording()), c.notBeside);
    }
}

// A German player's time is kept under the stored names, and read back by the shown ones.
TEST(Translations, TheBestTimesFileKeepsItsSectionsAndKeysInEveryLanguage) {
    InLanguage language("de");
    const std::string scratch = testing_support::scratchFolder("fit-stored-de");
    GameFixture game(1024, 15, scratch + "/tilewarp");
    solvedIn50Seconds(game);
    game.driver.onShow<dialogs::CongratulationsBar>(
        [&](dialogs::CongratulationsBar& bar) { clickWidget(bar.okButton()); });
    game.driver.onShow<dialogs::NameEntry>([&](dialogs::NameEntry& entry) {
        EXPECT_EQ(entry.bitmapLabel().text(), "Zahlen");
        entry.nameBox().setText("Jörg");
        clickWidget(entry.okButton());
    });
    QString shownFace;
    game.driver.onShow<dialogs::TopFiveTable>([&](dialogs::TopFiveTable& table) {
        shownFace = table.bitmapLabel().text();
        clickWidget(table.okButton());
    });
    game.start(7);
    game.solve();
    EXPECT_EQ(shownFace, "Zahlen");
    EXPECT_EQ(readFile(scratch + "/tilewarp.INI"), "[Numbers]\r\n1=50\r\nName1=Jörg\r\n");
}

// ---- Every window of the game, in every language ---------------------------------------

// Five times faster than any solve: the table that another copy wrote meanwhile.
const std::string kFasterTimes =
    "[Numbers]\r\n1=10\r\nName1=Ann\r\n2=20\r\nName2=Ben\r\n3=30\r\nName3=Cat\r\n"
    "4=40\r\nName4=Dan\r\n5=45\r\nName5=Eve\r\n";

class EveryWindow : public ::testing::TestWithParam<const char*> {
protected:
    // Measures the window and saves its picture (over the main window) as <language>/<name>.
    void look(QWidget& window, const QString& name, const QWidget* ordinals = nullptr) {
        const std::vector<Misfit> found = misfitsOf(window, ordinals);
        misfits.insert(misfits.end(), found.begin(), found.end());
        QWidget* under = game->form.get();
        const QImage picture = &window == under ? testing_support::grabWindows({under})
                                                : testing_support::grabWindows({under, &window});
        testing_support::saveScreenshot(picture, folder(name));
    }

    // <language>/x<scale>/<name>: a set of windows a language, at each scale.
    static QString folder(const QString& name) {
        return QString("%1/x%2/%3")
            .arg(GetParam())
            .arg(QGuiApplication::primaryScreen()->devicePixelRatio())
            .arg(name);
    }

    std::unique_ptr<GameFixture> game;
    std::vector<Misfit> misfits;
};

TEST_P(EveryWindow, ShowsEachTextWholeInItsControl) {
    InLanguage language(GetParam());
    ASSERT_EQ(language.chosen, GetParam());
    const std::string scratch = testing_support::scratchFolder(std::string("fit-") + GetParam());
    game = std::make_unique<GameFixture>(1024, 15, scratch + "/tilewarp");
    const std::string ini = scratch + "/tilewarp.INI";

    game->driver.onShow<dialogs::SolutionNotice>([&](dialogs::SolutionNotice& notice) {
        look(notice, "solution-notice");
        clickWidget(notice.okButton());
    });
    game->random.draws.push_back(testing_support::drawForStartIndex(7, true));
    game->form->showModeless();
    look(*game->form, "main-window");

    game->driver.onShow<dialogs::NewBitmapDialog>([&](dialogs::NewBitmapDialog& dialog) {
        look(dialog, "new-bitmap");
        clickWidget(dialog.cancelButton());
    });
    clickWidget(game->form->newBitmapButton());

    game->driver.onShow<dialogs::KeysWindow>([&](dialogs::KeysWindow& keys) {
        look(keys, "keys");
        clickWidget(keys.okButton());
    });
    game->form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game->form.get()));
    QTest::keyClick(game->form->windowHandle(), Qt::Key_F1);

    // A solve that enters the top five while another copy records five faster times.
    writeFile(ini, "[Numbers]\r\n1=100\r\nName1=Ann\r\n");
    solvedIn50Seconds(*game);
    game->driver.onShow<dialogs::CongratulationsBar>([&](dialogs::CongratulationsBar& bar) {
        look(bar, "congratulations");
        clickWidget(bar.okButton());
    });
    game->driver.onShow<dialogs::NameEntry>([&](dialogs::NameEntry& entry) {
        entry.nameBox().setText("Zoë");
        look(entry, "name-entry");
        writeFile(ini, kFasterTimes);
        clickWidget(entry.okButton());
    });
    bool tableShown = false;
    game->driver.onShow<dialogs::TopFiveTable>([&](dialogs::TopFiveTable& table) {
        tableShown = true;
        EXPECT_TRUE(table.beatenLine().isVisible());
        look(table, "top-five", &table.ordinals());
        clickWidget(table.okButton());
    });
    game->solve();
    EXPECT_TRUE(tableShown);

    // The warning sizes itself around its text; looked at, not measured.
    dialogs::BestTimesWarning warning(
        *game->form, dialogs::timeNotKeptText(ini, {platform::WriteError::NotText, 0}));
    warning.show();
    testing_support::saveScreenshot(testing_support::grabWindows({game->form.get(), &warning}),
                                    folder("best-times-warning"));
    warning.hide();

    EXPECT_TRUE(game->driver.allActionsUsed());
    EXPECT_TRUE(misfits.empty()) << described(misfits);
    // The stored format is the same in every language.
    EXPECT_EQ(readFile(ini), kFasterTimes);
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryWindow, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param);
                         });

}  // namespace
