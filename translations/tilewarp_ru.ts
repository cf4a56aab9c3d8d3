<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>Болты</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Санта</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>файл не указан</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>его каталог не существует</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>это не текстовый файл</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>больше 1 МиБ</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>имя, которое нельзя сохранить</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1, часть %2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp для Windows95</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>Сек</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>Подсказка — эта партия не попадёт в пятёрку лучших</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>Решить — эта партия не попадёт в пятёрку лучших</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>пустая клетка, %1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>Решение остановлено</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1. Эта партия не попадёт в пятёрку лучших</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1: не удалось записать файл лучших результатов.

%2

Причина: %3.</translation>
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
        <translation>Не удалось сохранить ваш результат</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>Не удалось очистить лучшие результаты</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>Лучшие результаты не сохраняются: нет домашнего каталога.</translation>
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
        <translation>Поздравляем!! Вы справились!!</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>Время: %1.</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>С подсказкой или решением эта партия не попадает в пятёрку лучших.</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>Стрелки: сдвигают фишку в пустую клетку; Влево сдвигает фишку, стоящую справа от неё.</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>Пробел или Enter: сдвинуть фишку в фокусе. Tab: следующий элемент.</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H: подсказка.  S: Решить; Esc или стрелка останавливает решение.</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>С подсказкой и решением партия не попадает в пятёрку лучших.</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B: где пустая клетка и всё поле по строкам, для экранного диктора.</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1: эти клавиши.</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>Один из лучших</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>Ваше время — одно из пяти лучших для рисунка:</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введите ваше имя:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>Ваше время — одно из пяти лучших для рисунка: %1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>Ваше время, %1, — одно из пяти лучших для рисунка: %2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>Новый рисунок</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Размер</translation>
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
        <translation>Отмена</translation>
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
        <translation>Так выглядит собранная головоломка. Чтобы перемешать фишки и начать игру, нажмите «OK»</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>Нажмите Пробел, чтобы начать. F1 — список клавиш.</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>Пятёрка лучших мастеров</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>Пять лучших результатов для рисунка:</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation>Место             Мастер            Время</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation>Мин  Сек</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>Очистить</translation>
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
        <translation>Пока вы вводили имя, записаны пять лучших: ваш не сохранён.</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>Таблица пуста: все места свободны</translation>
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
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>Подсказка: сдвиньте %1 влево (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>Подсказка: сдвиньте %1 вправо (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>Подсказка: сдвиньте %1 вверх (%2)</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>Подсказка: сдвиньте %1 вниз (%2)</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Первое место</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Второе место</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Третье место</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>Четвёртое место</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>Пятое место</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1-е место</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%1 из %2 фишек на месте</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1, теперь %2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1, теперь %2, %3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1, пусто, нет времени.</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>нет времени</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>Справа от пустой клетки нет фишки</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>Слева от пустой клетки нет фишки</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>Под пустой клеткой нет фишки</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>Над пустой клеткой нет фишки</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 не рядом с пустой клеткой</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>Пустая клетка: %1.</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>Решение</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>Решение, %n ход</numerusform>
            <numerusform>Решение, %n хода</numerusform>
            <numerusform>Решение, %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>Остался %n ход, %1</numerusform>
            <numerusform>Осталось %n хода, %1</numerusform>
            <numerusform>Осталось %n ходов, %1</numerusform>
        </translation>
    </message>
</context>
</TS>
