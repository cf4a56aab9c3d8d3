<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Śruby</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Mikołaj</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jego katalog nie istnieje</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>ponad 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>nazwa, której nie można zapisać</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, część %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp dla Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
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
        <translation>Nowy motyw</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Wymieszaj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Podpowiedź – ta gra nie trafi do pierwszej piątki</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Rozwiąż – ta gra nie trafi do pierwszej piątki</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>puste pole, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Rozwiązywanie przerwane</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Ta gra nie trafi do pierwszej piątki</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: nie można zapisać pliku najlepszych czasów.

%2

Powód: %3.</translation>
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
        <translation>Nie można zachować Twojego czasu</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Nie można wyczyścić najlepszych czasów</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Nie można zachować najlepszych czasów: brak katalogu domowego.</translation>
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
        <translation>Gratulacje!! Udało się!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>Czas: %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Z podpowiedzią lub rozwiązaniem ta gra nie trafia do pierwszej piątki.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Strzałki: przesuwają klocek na puste pole; Lewo przesuwa klocek leżący na prawo od niego.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Spacja lub Enter: przesuń klocek, który ma fokus. Tab: następny element.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: podpowiedź.  S: Rozwiąż; Esc lub strzałka zatrzymuje.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Podpowiedź i Rozwiąż wykluczają grę z pierwszej piątki.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: położenie pustego pola i plansza wiersz po wierszu, dla czytnika ekranu.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: te klawisze.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Jeden z najlepszych</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Twój czas jest jednym z pięciu najlepszych dla motywu:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Wpisz swoje imię:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Twój czas jest jednym z pięciu najlepszych dla motywu: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Twój czas, %1, jest jednym z pięciu najlepszych dla motywu: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nowy motyw</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Rozmiar</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Tak wygląda ułożona układanka. Aby wymieszać klocki i zacząć grę, kliknij „OK”</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Naciśnij Spację, aby zacząć. F1 pokazuje klawisze.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Piątka mistrzów układanki</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Pięć najlepszych czasów dla motywu:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Miejsce            Mistrz               Czas</translation>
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
        <translation>Wyczyść</translation>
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
        <translation>W międzyczasie zapisano pięć lepszych czasów: Twój przepadł.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>Tabela jest pusta: wszystkie miejsca są wolne</translation>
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
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Podpowiedź: przesuń %1 w lewo (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Podpowiedź: przesuń %1 w prawo (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Podpowiedź: przesuń %1 w górę (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Podpowiedź: przesuń %1 w dół (%2)</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Miejsce 1</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Miejsce 2</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Miejsce 3</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Miejsce 4</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Miejsce 5</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Miejsce %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 z %2 klocków na miejscu</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1, teraz %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1, teraz %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, puste, brak czasu.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>brak imienia</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>brak czasu</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Brak klocka na prawo od pustego pola</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Brak klocka na lewo od pustego pola</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Brak klocka pod pustym polem</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Brak klocka nad pustym polem</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 nie sąsiaduje z pustym polem</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>puste pole</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Puste pole: %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Rozwiązywanie</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Rozwiązywanie, %n ruch</numerusform>
            <numerusform>Rozwiązywanie, %n ruchy</numerusform>
            <numerusform>Rozwiązywanie, %n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Został %n ruch, %1</numerusform>
            <numerusform>Zostały %n ruchy, %1</numerusform>
            <numerusform>Zostało %n ruchów, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
