<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Bouten</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Kerst</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>geen bestand opgegeven</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>de map ervan bestaat niet</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>geen tekstbestand</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>groter dan 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>een naam die niet kan worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, stuk %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp voor Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Sec:</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>Nieuw motief</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Schudden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Hint – dit spel komt niet in de top vijf</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Oplossen – dit spel komt niet in de top vijf</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>leeg vak, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Oplossen gestopt</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Dit spel komt niet in de top vijf</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: het bestand met beste tijden kon niet worden geschreven.

%2

Reden: %3.</translation>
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
        <translation>Uw tijd kon niet worden bewaard</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>De beste tijden konden niet worden gewist</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Beste tijden kunnen niet worden bewaard: geen persoonlijke map.</translation>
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
        <translation>Gefeliciteerd!! U hebt hem opgelost!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>In %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Met Hint of Oplossen komt dit spel niet in de top vijf.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Pijltjestoetsen: schuif een tegel in het lege vak; Links neemt de tegel rechts van het lege vak.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Spatiebalk of Enter: schuif de tegel met de focus. Tab: het volgende element.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: een hint.  S: Oplossen; Esc of een pijltjestoets stopt het.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Met Hint en Oplossen komt het spel niet in de top vijf.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: waar het lege vak is en het bord rij voor rij, voor een schermlezer.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: deze toetsen.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Een van de besten</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Uw tijd is een van de vijf beste voor het motief:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Voer uw naam in:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Uw tijd is een van de vijf beste voor het motief: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Uw tijd, %1, is een van de vijf beste voor het motief: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nieuw motief</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motief</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Puzzelgrootte</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Zo ziet de opgeloste puzzel eruit. Klik op ‘OK’ om de tegels te schudden en de puzzel te beginnen</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Druk op de spatiebalk om te beginnen. F1 toont de toetsen.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Top vijf puzzelmeesters</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>De vijf beste tijden voor het motief:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Plaats       Puzzelmeester         Tijd</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Min:  Sec:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Tijden wissen</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1e 2e 3e 4e 5e</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>Intussen zijn vijf snellere tijden opgeslagen: de uwe is niet bewaard.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>De tabel is leeg: elke plaats is vrij</translation>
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
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Hint: schuif %1 naar links, vanaf %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Hint: schuif %1 naar rechts, vanaf %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Hint: schuif %1 omhoog, vanaf %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Hint: schuif %1 omlaag, vanaf %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Eerste</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Tweede</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Derde</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Vierde</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Vijfde</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Plaats %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 van %2 tegels op hun plek</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 naar %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, leeg, geen tijd.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>geen naam</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>geen tijd</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Geen tegel rechts van het lege vak</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Geen tegel links van het lege vak</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Geen tegel onder het lege vak</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Geen tegel boven het lege vak</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 ligt niet naast het lege vak</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg vak</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Rij %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Leeg vak op %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Bezig met oplossen</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Bezig met oplossen, %n zet</numerusform>
            <numerusform>Bezig met oplossen, %n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Nog %n zet, %1</numerusform>
            <numerusform>Nog %n zetten, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
