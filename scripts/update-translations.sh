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
