<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Face</name>
    <message>
        <source>Letters</source>
        <translation>英字</translation>
    </message>
    <message>
        <source>Bolts</source>
        <translation>ボルト</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>サンタ</translation>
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
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>over 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
    <message>
        <source>a name that cannot be stored</source>
        <translation>保存できない名前です</translation>
    </message>
</context>
<context>
    <name>board::MainWindow</name>
    <message>
        <source>%1, piece %2</source>
        <translation>%1、ピース%2</translation>
    </message>
    <message>
        <source>Tilewarp for Windows95</source>
        <translation>Windows95 版 Tilewarp</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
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
        <translation>新しい絵柄</translation>
    </message>
    <message>
        <source>Reset Puzzle</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Hint – this game will not enter the top five</source>
        <translation>ヒント（このゲームはトップ5に記録されません）</translation>
    </message>
    <message>
        <source>Solve – this game will not enter the top five</source>
        <translation>自動で解く（このゲームはトップ5に記録されません）</translation>
    </message>
    <message>
        <source>blank, %1</source>
        <translation>空きマス、%1</translation>
    </message>
    <message>
        <source>Solve stopped</source>
        <translation>自動解答を中止しました</translation>
    </message>
    <message>
        <source>%1. This game will not enter the top five</source>
        <translation>%1。このゲームはトップ5に記録されません</translation>
    </message>
</context>
<context>
    <name>dialogs::BestTimesWarning</name>
    <message>
        <source>%1: the best-times file could not be written.

%2

Reason: %3.</source>
        <translation>%1：ベストタイムのファイルに書き込めませんでした。

%2

理由：%3。</translation>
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
        <translation>タイムを保存できませんでした</translation>
    </message>
    <message>
        <source>The best times could not be cleared</source>
        <translation>ベストタイムを消去できませんでした</translation>
    </message>
    <message>
        <source>Best times cannot be kept: no home folder.</source>
        <translation>ホームフォルダーがないため、ベストタイムを保存できません。</translation>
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
        <translation>おめでとう！！ 完成です！！</translation>
    </message>
    <message>
        <source>In %1.</source>
        <translation>タイム%1。</translation>
    </message>
    <message>
        <source>With Hint or Solve, this game does not enter the top five.</source>
        <translation>ヒントや自動解答を使ったゲームはトップ5に記録されません。</translation>
    </message>
</context>
<context>
    <name>dialogs::KeysWindow</name>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Arrow keys: slide a tile into the blank; Left takes the tile right of the blank.</source>
        <translation>矢印キー：タイルを空きマスへ動かします。
左矢印キーは空きマスの右のタイルを動かします。</translation>
    </message>
    <message>
        <source>Space or Enter: slide the tile that has the focus. Tab: the next control.</source>
        <translation>スペース／Enter キー：フォーカスのタイルを動かします。
Tab キー：次の項目へ。</translation>
    </message>
    <message>
        <source>H: a hint.  S: Solve; Escape or an arrow key stops it.</source>
        <translation>H：ヒント。S：自動で解く（Esc か矢印キーで中止）。</translation>
    </message>
    <message>
        <source>Hint and Solve keep the game out of the top five.</source>
        <translation>ヒントや自動解答を使うと、
このゲームはトップ5に記録されません。</translation>
    </message>
    <message>
        <source>B: the blank&apos;s cell and the board row by row, for a screen reader.</source>
        <translation>B：空きマスの位置と盤面を行ごとに読み上げます
（スクリーンリーダー用）。</translation>
    </message>
    <message>
        <source>F1: these keys.</source>
        <translation>F1：このキー一覧。</translation>
    </message>
</context>
<context>
    <name>dialogs::NameEntry</name>
    <message>
        <source>One of the Best</source>
        <translation>トップ5入り</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap:</source>
        <translation>この絵柄で
トップ5に入りました：</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>名前を入力してください：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your solving time is one of the five best for the bitmap: %1</source>
        <translation>この絵柄でトップ5に入りました：%1</translation>
    </message>
    <message>
        <source>Your solving time, %1, is one of the five best for the bitmap: %2</source>
        <translation>タイム%1で、この絵柄のトップ5に入りました：%2</translation>
    </message>
</context>
<context>
    <name>dialogs::NewBitmapDialog</name>
    <message>
        <source>New Bitmap</source>
        <translation>新しい絵柄</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>絵柄</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>盤面のサイズ</translation>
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
        <translation>キャンセル</translation>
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
        <translation>これが完成した状態です。
「OK」をクリックすると、タイルを混ぜて始めます</translation>
    </message>
    <message>
        <source>Press Space to start. F1 tells the keys.</source>
        <translation>スペースキーで開始します。F1 でキー一覧を表示します。</translation>
    </message>
</context>
<context>
    <name>dialogs::TopFiveTable</name>
    <message>
        <source>Top Five Puzzlemasters</source>
        <translation>トップ5のパズル名人</translation>
    </message>
    <message>
        <source>Top Five solving times for the bitmap:</source>
        <translation>この絵柄のトップ5タイム：</translation>
    </message>
    <message>
        <source>Place         Puzzlemaster         Time</source>
        <translation> 順位                  名人                タイム</translation>
    </message>
    <message>
        <source>Min:  Sec:</source>
        <translation> 分      秒</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear Times</source>
        <translation>タイム消去</translation>
    </message>
    <message>
        <source>1st 2nd 3rd 4th 5th</source>
        <translation>1位 2位 3位 4位 5位</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the intro and the face</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Meanwhile five faster times were recorded: yours was not kept.</source>
        <translation>その間に速いタイムが5件記録され、今回のタイムは残りません。</translation>
    </message>
    <message>
        <source>The table is empty: every place is free</source>
        <translation>表は空です。すべての順位が空いています</translation>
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
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Hint: slide %1 left, from %2</source>
        <translation>ヒント：%2の%1を左へ</translation>
    </message>
    <message>
        <source>Hint: slide %1 right, from %2</source>
        <translation>ヒント：%2の%1を右へ</translation>
    </message>
    <message>
        <source>Hint: slide %1 up, from %2</source>
        <translation>ヒント：%2の%1を上へ</translation>
    </message>
    <message>
        <source>Hint: slide %1 down, from %2</source>
        <translation>ヒント：%2の%1を下へ</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1位</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2位</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3位</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4位</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5位</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1位</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>%1 of %2 tiles home</source>
        <translation>%2枚中%1枚が正しい位置</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1を%2へ</translation>
    </message>
    <message>
        <source>%1 to %2, %3</source>
        <translation>%1を%2へ、%3</translation>
    </message>
    <message>
        <source>%1, empty, no time.</source>
        <translation>%1、空き、タイムなし。</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <translation>%1、%2、%3。</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>タイムなし</translation>
    </message>
    <message>
        <source>No tile right of the blank</source>
        <translation>空きマスの右にタイルはありません</translation>
    </message>
    <message>
        <source>No tile left of the blank</source>
        <translation>空きマスの左にタイルはありません</translation>
    </message>
    <message>
        <source>No tile below the blank</source>
        <translation>空きマスの下にタイルはありません</translation>
    </message>
    <message>
        <source>No tile above the blank</source>
        <translation>空きマスの上にタイルはありません</translation>
    </message>
    <message>
        <source>%1 is not beside the blank</source>
        <translation>%1は空きマスの隣にありません</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells of a row</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>%1行目：%2。</translation>
    </message>
    <message>
        <source>Blank at %1.</source>
        <translation>空きマスは%1。</translation>
    </message>
    <message>
        <source>Solving</source>
        <translation>自動で解いています</translation>
    </message>
    <message numerus="yes">
        <source>Solving, %n move(s)</source>
        <translation>
            <numerusform>自動で解いています（%n手）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n move(s) to go, %1</source>
        <translation>
            <numerusform>残り%n手、%1</numerusform>
        </translation>
    </message>
</context>
</TS>
