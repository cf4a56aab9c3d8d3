<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Porcas</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Natal</translation>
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
        <translation>nenhum arquivo indicado</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>mais de 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>um nome que não pode ser gravado</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, pedaço %2</translation>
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
        <translation>Nova imagem</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Dica – esta partida não entrará entre os cinco melhores</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Resolver – esta partida não entrará entre os cinco melhores</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>espaço vazio, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Resolução interrompida</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Esta partida não entrará entre os cinco melhores</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: não foi possível gravar o arquivo de melhores tempos.

%2

Motivo: %3.</translation>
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
        <translation>Não foi possível guardar seu tempo</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Não foi possível limpar os melhores tempos</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Os melhores tempos não podem ser guardados: não há pasta pessoal.</translation>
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
        <translation>Parabéns!! Você conseguiu!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>Em %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>Com Dica ou Resolver, esta partida não entra entre os cinco melhores.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Teclas de seta: deslizam uma peça para o espaço vazio; Esquerda move a peça à direita dele.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Espaço ou Enter: desliza a peça que tem o foco. Tab: o próximo controle.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: uma dica.  S: Resolver; Esc ou uma tecla de seta interrompe.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>Dica e Resolver deixam a partida fora dos cinco melhores.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: onde está o espaço vazio e o tabuleiro linha por linha, para um leitor de tela.</translation>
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
        <translation>Um dos melhores</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Seu tempo está entre os cinco melhores para a imagem:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Digite seu nome:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Seu tempo está entre os cinco melhores para a imagem: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Seu tempo, %1, está entre os cinco melhores para a imagem: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Nova imagem</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Tamanho</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Este é o quebra-cabeça resolvido. Para embaralhar as peças e começar a partida, clique em “OK”</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Pressione Espaço para começar. F1 mostra as teclas.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Os cinco mestres do quebra-cabeça</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Os cinco melhores tempos para a imagem:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Lugar              Mestre             Tempo</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Min:  Seg:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Limpar</translation>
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
        <translation>Cinco tempos melhores entraram antes: o seu não foi guardado.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>A tabela está vazia: todos os lugares estão livres</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Dica: deslize %1 para a esquerda, de %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Dica: deslize %1 para a direita, de %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Dica: deslize %1 para cima, de %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Dica: deslize %1 para baixo, de %2</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Terceiro</translation>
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
        <translation>Lugar %1</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 de %2 peças no lugar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 para %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, vazio, sem tempo.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sem nome</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sem tempo</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Nenhuma peça à direita do espaço vazio</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Nenhuma peça à esquerda do espaço vazio</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Nenhuma peça abaixo do espaço vazio</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Nenhuma peça acima do espaço vazio</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 não está ao lado do espaço vazio</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>espaço vazio</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Espaço vazio em %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Resolvendo</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Resolvendo, %n movimento</numerusform>
            <numerusform>Resolvendo, %n movimentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Falta %n movimento, %1</numerusform>
            <numerusform>Faltam %n movimentos, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
