<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>螺栓</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>圣诞老人</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>no file named</source>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件为只读</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>所在文件夹不存在</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>不是文本文件</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>超过 1 MiB</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>无法保存的名称</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1，第 %2 块</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Tilewarp（Windows95 版）</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sec:</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>New Bitmap</source>
        <translation>新图案</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>重新打乱</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>提示（本局不计入前五名）</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>自动求解（本局不计入前五名）</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>空格，%1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>已停止求解</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1。本局不计入前五名</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1：无法写入最佳成绩文件。

%2

原因：%3。</translation>
    </message>
    <message>
        <source>Tilewarp</source>
        <translation>Tilewarp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Your time could not be kept</source>
        <translation>无法保存您的成绩</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>无法清除最佳成绩</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>无法保存最佳成绩：没有主文件夹。</translation>
    </message>
</context>
<context>
    <name>dialogs::CongratulationsBar</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Congratulations!!  You solved it!!</source>
        <translation>恭喜！！您完成了！！</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>用时 %1。</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>使用提示或自动求解后，本局不计入前五名。</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>方向键：把方块滑入空格；左方向键移动空格右边的方块。</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>空格键或回车键：滑动有焦点的方块。Tab 键：下一个控件。</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H：提示。S：自动求解；Esc 键或方向键停止求解。</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>使用提示或自动求解后，本局不计入前五名。</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B：朗读空格的位置和整个棋盘（逐行），供屏幕阅读器使用。</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1：这些按键。</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>跻身前五</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>您的用时进入了
此图案的前五名：</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>请输入您的名字：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>您的用时进入了此图案的前五名：%1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>您的用时 %1 进入了此图案的前五名：%2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>新图案</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>拼图大小</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>dialogs::SolutionNotice</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This is what the puzzle solution looks like.  To scramble the blocks and start the puzzle, click &quot;Ok&quot;</source>
        <translation>这就是拼图完成时的样子。
要打乱方块并开始游戏，请点击“确定”</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>按空格键开始。按 F1 查看按键。</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>前五名拼图大师</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>此图案的前五名用时：</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation> 名次               拼图大师             用时</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation> 分      秒</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>清除成绩</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>第一 第二 第三 第四 第五</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>其间已有五个更快的成绩被记录：您的成绩未被保存。</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>表格已清空：所有名次均空缺</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>spoken</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>提示：将%2的 %1 向左移</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>提示：将%2的 %1 向右移</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>提示：将%2的 %1 向上移</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>提示：将%2的 %1 向下移</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第 1 名</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>第 2 名</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>第 3 名</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>第 4 名</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>第 5 名</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>第 %1 名</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%2 个方块中 %1 个已归位</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 移到%2</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1 移到%2，%3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1，空缺，无成绩。</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1，%2，%3。</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>无名字</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>无成绩</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>空格右边没有方块</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>空格左边没有方块</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>空格下方没有方块</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>空格上方没有方块</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1 不在空格旁边</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>第 %1 行：%2。</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>空格在%1。</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>正在求解</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>正在求解，共 %n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>还剩 %n 步，%1</numerusform>
        </translation>
    </message>
</context>
</TS>
