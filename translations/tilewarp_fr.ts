<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Noël</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n’existe pas</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>plus de 1 Mio</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nom qui ne peut pas être enregistré</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, morceau %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp pour Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>Nouveau motif</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Indice – cette partie n’entrera pas au palmarès</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Résoudre – cette partie n’entrera pas au palmarès</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>case vide, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Résolution arrêtée</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Cette partie n’entrera pas au palmarès</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1&#xa0;: le fichier des meilleurs temps n’a pas pu être écrit.

%2

Raison&#xa0;: %3.</translation>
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
        <translation>Votre temps n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Les meilleurs temps n’ont pas pu être effacés</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Les meilleurs temps ne peuvent pas être enregistrés&#xa0;: aucun dossier personnel.</translation>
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
        <translation>Bravo&#xa0;!! Vous l’avez résolu&#xa0;!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>En %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Avec Indice ou Résoudre, cette partie n’entre pas au palmarès.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Touches fléchées&#xa0;: glissez un carreau dans la case vide&#xa0;; Gauche prend le carreau à droite de la case vide.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Espace ou Entrée&#xa0;: glissez le carreau qui a le focus. Tab&#xa0;: le contrôle suivant.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H&#xa0;: un indice.  S&#xa0;: Résoudre&#xa0;; Échap ou une touche fléchée l’arrête.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Indice et Résoudre tiennent la partie hors du palmarès.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B&#xa0;: où est la case vide, puis le plateau ligne par ligne, pour un lecteur d’écran.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1&#xa0;: ces touches.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Parmi les meilleurs</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Votre temps est l’un des cinq meilleurs pour le motif&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Votre temps est l’un des cinq meilleurs pour le motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Votre temps, %1, est l’un des cinq meilleurs pour le motif&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nouveau motif</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Taille du taquin</translation>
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
        <translation>Annuler</translation>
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
        <translation>Voici le taquin résolu. Pour mélanger les carreaux et commencer la partie, cliquez sur «&#xa0;OK&#xa0;»</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Appuyez sur Espace pour commencer. F1 donne les touches.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Palmarès des maîtres du taquin</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Les cinq meilleurs temps pour le motif&#xa0;:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Rang       Maître du taquin     Temps</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Min   Sec</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1er 2e 3e 4e 5e</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>Entre-temps, cinq meilleurs temps sont arrivés&#xa0;: le vôtre est écarté.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>Le palmarès est vide&#xa0;: toutes les places sont libres</translation>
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Indice&#xa0;: glissez %1 vers la gauche, depuis %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Indice&#xa0;: glissez %1 vers la droite, depuis %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Indice&#xa0;: glissez %1 vers le haut, depuis %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Indice&#xa0;: glissez %1 vers le bas, depuis %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Cinquième</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 sur %2 carreaux en place</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 en %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, vide, aucun temps.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>aucun nom</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>aucun temps</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Aucun carreau à droite de la case vide</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Aucun carreau à gauche de la case vide</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Aucun carreau au-dessous de la case vide</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Aucun carreau au-dessus de la case vide</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 n’est pas à côté de la case vide</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>case vide</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Case vide en %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Résolution en cours</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Résolution, %n coup</numerusform>
            <numerusform>Résolution, %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Encore %n coup, %1</numerusform>
            <numerusform>Encore %n coups, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
