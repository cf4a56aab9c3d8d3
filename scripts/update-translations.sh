#!/bin/sh
# Refreshes translations/tilewarp_<language>.ts from the game's code: every text of the game
# that is new gets an empty translation, texts no longer in the code are dropped, and
# the translations already made are kept. tilewarp_en.ts holds only the English plural forms.
# The build never runs this; run it after changing a text, then translate what is new.
#   scripts/update-translations.sh [LANGUAGE ...]
set -e
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
languages=${*:-$(sed -n 's/^set(TILEWARP_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt)}
for language in $languages; do
    only=""
    [ "$language" = en ] && only=-pluralonly
    "$LUPDATE" -silent -locations none -no-obsolete $only -target-language "$language" \
        -I . rules platform dialogs board main.cpp -ts "translations/tilewarp_$language.ts"
done

# The desktop entry and the software centre's description: a template of their texts, merged
# into each language's po/<language>.po (English has none: the files are written in it).
xgettext --language=Desktop --from-code=UTF-8 --package-name=tilewarp \
    -o po/tilewarp-metadata.pot packaging/tilewarp.desktop.in
xgettext --join-existing --from-code=UTF-8 --package-name=tilewarp -o po/tilewarp-metadata.pot \
    packaging/tilewarp.metainfo.xml
sed -i '/^"POT-Creation-Date: /d' po/tilewarp-metadata.pot  # no change without a text changed
for language in $languages; do
    [ "$language" = en ] && continue
    if [ -f "po/$language.po" ]; then
        msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" \
            po/tilewarp-metadata.pot
    else
        msginit --no-translator --locale="$language.UTF-8" -i po/tilewarp-metadata.pot \
            -o "po/$language.po"
    fi
done
