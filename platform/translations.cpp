// The game's translations, compiled in under :/i18n, and Qt's own from the system.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> english;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
    QString language = "en";
};

Installed& installed() {
    static Installed translations;
    return translations;
}

void uninstall(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// A translator loaded by `load`, installed; or none.
template <typename Load>
std::unique_ptr<QTranslator> installed(Load load) {
    auto translator = std::make_unique<QTranslator>();
    if (!load(*translator)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

class QtWording final : public rules::Wording {
public:
    std::string translate(const char* context, const char* source, const char* disambiguation,
                          int count) const override {
        return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
    }
};

}  // namespace

QString useLanguage(const QLocale& locale) {
    Installed& now = installed();
    uninstall(now.qt);
    uninstall(now.game);
    uninstall(now.english);
    // Installed first, looked at last: the plural forms of the English texts ("1 second").
    now.english = installed([](QTranslator& t) { return t.load(":/i18n/tilewarp_en.qm"); });
    now.game = installed([&](QTranslator& t) {
        return t.load(locale, "tilewarp", "_", ":/i18n") && t.language() != "en";
    });
    now.language = now.game ? now.game->language() : QString("en");
    // Qt's own texts (the text boxes' menu, a reader's action names) in the game's language,
    // so that a language the game lacks does not leave Qt's texts in another.
    const QLocale spoken = now.game ? QLocale(now.language) : QLocale(QLocale::English);
    now.qt = installed([&](QTranslator& t) {
        return t.load(spoken, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    return now.language;
}

QString gameLanguage() { return installed().language; }

const rules::Wording& gameWording() {
    static const QtWording wording;
    return wording;
}

QString scriptFamily() {
    const QString language = gameLanguage();
    if (language == "ja") return "Noto Sans CJK JP";
    if (language == "zh_CN") return "Noto Sans CJK SC";
    return {};
}

QFont withScriptFamily(QFont font) {
    const QString script = scriptFamily();
    if (!script.isEmpty()) font.setFamilies({font.family(), script});
    return font;
}

QFont scriptFamilyFirst(QFont font) {
    const QString script = scriptFamily();
    if (!script.isEmpty()) font.setFamilies({script, font.family()});
    return font;
}

}  // namespace platform
