<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Bulloni</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Natale</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>nessun file indicato</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>oltre 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nome che non si può salvare</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, pezzo %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp per Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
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
        <translation>Nuovo motivo</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Rimescola</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Suggerimento – questa partita non entrerà tra i primi cinque</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Risolvi – questa partita non entrerà tra i primi cinque</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>casella vuota, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Risoluzione interrotta</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Questa partita non entrerà tra i primi cinque</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: il file dei migliori tempi non può essere scritto.

%2

Causa: %3.</translation>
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
        <translation>Impossibile salvare il tuo tempo</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Impossibile azzerare i migliori tempi</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Impossibile salvare i migliori tempi: nessuna cartella home.</translation>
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
        <translation>Complimenti!! L’hai risolto!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>In %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Con Suggerimento o Risolvi, questa partita non entra tra i primi cinque.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Tasti freccia: spostano una tessera nella casella vuota; Sinistra sposta la tessera alla sua destra.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Spazio o Invio: sposta la tessera che ha il focus. Tab: il controllo successivo.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: un suggerimento.  S: Risolvi; Esc o un tasto freccia lo ferma.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Suggerimento e Risolvi escludono la partita dai primi cinque.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: dov’è la casella vuota e la griglia riga per riga, per un lettore di schermo.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: questi tasti.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Tra i migliori</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Il tuo tempo è tra i cinque migliori per il motivo:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Il tuo tempo è tra i cinque migliori per il motivo: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Il tuo tempo, %1, è tra i cinque migliori per il motivo: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nuovo motivo</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Dimensione</translation>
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
        <translation>Annulla</translation>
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
        <translation>Ecco il puzzle risolto. Per mescolare le tessere e iniziare la partita, fai clic su «OK»</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Premi Spazio per iniziare. F1 mostra i tasti.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>I cinque maestri del puzzle</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>I cinque migliori tempi per il motivo:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Posto             Maestro            Tempo</translation>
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
        <translation>Azzera tempi</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1º 2º 3º 4º 5º</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>Intanto sono arrivati cinque tempi migliori: il tuo non è stato salvato.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>La tabella è vuota: tutti i posti sono liberi</translation>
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
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Suggerimento: sposta %1 a sinistra, da %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Suggerimento: sposta %1 a destra, da %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Suggerimento: sposta %1 in alto, da %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Suggerimento: sposta %1 in basso, da %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Primo</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Secondo</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Terzo</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Posto %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 su %2 tessere al loro posto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 in %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, vuoto, nessun tempo.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>nessun nome</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>nessun tempo</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Nessuna tessera a destra della casella vuota</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Nessuna tessera a sinistra della casella vuota</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Nessuna tessera sotto la casella vuota</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Nessuna tessera sopra la casella vuota</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 non è accanto alla casella vuota</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Casella vuota in %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Risoluzione in corso</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Risoluzione, %n mossa</numerusform>
            <numerusform>Risoluzione, %n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Manca %n mossa, %1</numerusform>
            <numerusform>Mancano %n mosse, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
