<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Pernos</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Navidad</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>más de 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>un nombre que no se puede guardar</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, pieza %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp para Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Seg:</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>Nuevo motivo</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Pista – esta partida no entrará entre los cinco mejores</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Resolver – esta partida no entrará entre los cinco mejores</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>hueco, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Resolución detenida</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Esta partida no entrará entre los cinco mejores</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: no se pudo escribir el archivo de mejores tiempos.

%2

Causa: %3.</translation>
    </message>
    <message>
        <source>Tilewarp</source>
        <translation>Tilewarp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your time could not be kept</source>
        <translation>No se pudo guardar su tiempo</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>No se pudieron borrar los mejores tiempos</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>No se pueden guardar los mejores tiempos: no hay carpeta personal.</translation>
    </message>
</context>
<context>
    <name>dialogs::CongratulationsBar</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Congratulations!!  You solved it!!</source>
        <translation>¡¡Enhorabuena!! ¡¡Lo ha resuelto!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>En %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Con Pista o Resolver, esta partida no entra entre los cinco mejores.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Teclas de flecha: mueven una ficha al hueco; Izquierda mueve la ficha a la derecha del hueco.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Espacio o Intro: mueve la ficha que tiene el foco. Tab: el control siguiente.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: una pista.  S: Resolver; Esc o una tecla de flecha lo detiene.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Pista y Resolver dejan la partida fuera de los cinco mejores.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: dónde está el hueco y el tablero fila a fila, para un lector de pantalla.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: estas teclas.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Uno de los mejores</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Su tiempo está entre los cinco mejores para el motivo:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escriba su nombre:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Su tiempo está entre los cinco mejores para el motivo: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Su tiempo, %1, está entre los cinco mejores para el motivo: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nuevo motivo</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Tamaño</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dialogs::SolutionNotice</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>This is what the puzzle solution looks like.  To scramble the blocks and start the puzzle, click &quot;Ok&quot;</source>
        <translation>Así es el puzle resuelto. Para mezclar las fichas y empezar la partida, pulse «Aceptar»</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Pulse Espacio para empezar. F1 muestra las teclas.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Los cinco maestros del puzle</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Los cinco mejores tiempos para el motivo:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Puesto           Maestro           Tiempo</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Min:  Seg:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1.º 2.º 3.º 4.º 5.º</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>Mientras tanto hubo cinco tiempos mejores: el suyo no se guardó.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>La tabla está vacía: todos los puestos están libres</translation>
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
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Pista: mueva %1 a la izquierda, desde %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Pista: mueva %1 a la derecha, desde %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Pista: mueva %1 hacia arriba, desde %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Pista: mueva %1 hacia abajo, desde %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 de %2 fichas en su sitio</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 a %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, vacío, sin tiempo.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sin tiempo</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>No hay ficha a la derecha del hueco</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>No hay ficha a la izquierda del hueco</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>No hay ficha debajo del hueco</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>No hay ficha encima del hueco</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 no está junto al hueco</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>hueco</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Hueco en %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Resolviendo</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Resolviendo, %n movimiento</numerusform>
            <numerusform>Resolviendo, %n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Falta %n movimiento, %1</numerusform>
            <numerusform>Faltan %n movimientos, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
