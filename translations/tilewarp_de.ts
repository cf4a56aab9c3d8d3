<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Bolzen</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Santa</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>größer als 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>ein Name, der sich nicht speichern lässt</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, Teil %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp für Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Sek:</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>Neues Motiv</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Neu mischen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Tipp – diese Partie kommt nicht in die Bestenliste</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Lösen – diese Partie kommt nicht in die Bestenliste</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>Lücke, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Lösen beendet</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Diese Partie kommt nicht in die Bestenliste</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: Die Bestzeiten-Datei konnte nicht geschrieben werden.

%2

Grund: %3.</translation>
    </message>
    <message>
        <source>Tilewarp</source>
        <translation>Tilewarp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your time could not be kept</source>
        <translation>Ihre Zeit konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Die Bestzeiten konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Bestzeiten können nicht gespeichert werden: kein persönlicher Ordner.</translation>
    </message>
</context>
<context>
    <name>dialogs::CongratulationsBar</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations!!  You solved it!!</source>
        <translation>Glückwunsch!! Sie haben es gelöst!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>In %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Mit Tipp oder Lösen kommt diese Partie nicht in die Bestenliste.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Pfeiltasten: eine Kachel in die Lücke schieben; Links nimmt die Kachel rechts der Lücke.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Leertaste oder Eingabetaste: die Kachel mit dem Fokus schieben. Tab: das nächste Element.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: ein Tipp.  S: Lösen; Esc oder eine Pfeiltaste hält es an.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Mit Tipp und Lösen kommt die Partie nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: wo die Lücke ist und das Spielfeld Zeile für Zeile, für einen Bildschirmleser.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: diese Tasten.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Einer der Besten</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Ihre Zeit gehört zu den fünf besten für das Motiv:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Ihre Zeit gehört zu den fünf besten für das Motiv: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Ihre Zeit, %1, gehört zu den fünf besten für das Motiv: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Neues Motiv</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Puzzlegröße</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>4 x 4</translation>
    </message>
    <message>
        <source>5 x 5</source>
        <translation>5 x 5</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>dialogs::SolutionNotice</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This is what the puzzle solution looks like.  To scramble the blocks and start the puzzle, click &quot;Ok&quot;</source>
        <translation>So sieht das gelöste Puzzle aus. Klicken Sie auf „OK“, um die Kacheln zu mischen und zu beginnen</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Drücken Sie die Leertaste, um zu beginnen. F1 nennt die Tasten.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Die fünf besten Puzzlemeister</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Die fünf besten Zeiten für das Motiv:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Platz         Puzzlemeister          Zeit</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Min:  Sek:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1. 2. 3. 4. 5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>Inzwischen gibt es fünf schnellere Zeiten: Ihre ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>Die Liste ist leer: alle Plätze sind frei</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Tipp: %1 nach links schieben, aus %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Tipp: %1 nach rechts schieben, aus %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Tipp: %1 nach oben schieben, aus %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Tipp: %1 nach unten schieben, aus %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 von %2 Kacheln am Platz</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 nach %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, leer, keine Zeit.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>keine Zeit</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Keine Kachel rechts der Lücke</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Keine Kachel links der Lücke</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Keine Kachel unter der Lücke</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Keine Kachel über der Lücke</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 liegt nicht neben der Lücke</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Lücke in %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Wird gelöst</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Wird gelöst, %n Zug</numerusform>
            <numerusform>Wird gelöst, %n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Noch %n Zug, %1</numerusform>
            <numerusform>Noch %n Züge, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
