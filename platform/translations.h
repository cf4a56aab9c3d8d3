// The game's language: its translations chosen from the locale, and the fonts that language
// needs.
#pragma once

#include <QLocale>
#include <QString>

#include "rules/wording.h"

class QFont;

namespace platform {

// Installs the translations for `locale`, as any Qt program chooses them (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): the game's own for the first of the locale's languages it has, English
// otherwise; the English plural forms always beneath; Qt's own texts from the system's Qt
// translations. Replaces what an earlier call installed. Returns the game's language now:
// "de", "pt_BR" ... or "en".
QString useLanguage(const QLocale& locale = QLocale::system());

// The language the last useLanguage installed, "en" before any.
QString gameLanguage();

// The words of the rules (what a screen reader hears) in the game's language.
const rules::Wording& gameWording();

// The family that draws the game's language where the game's own font has no glyphs (Japanese
// and Chinese), with the glyph forms of that language; empty for the others.
QString scriptFamily();

// `font` with the family of the game's language behind its own, if it needs one.
QFont withScriptFamily(QFont font);
// `font` with the family of the game's language first, its own behind: a frame's title box is
// as tall as its first family's line, and would cut the taller glyphs of the second.
QFont scriptFamilyFirst(QFont font);

}  // namespace platform
