<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>App</name>
    <message>
        <source>記録を読み込めませんでした。
</source>
        <translation>The records could not be read.
</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。
</source>
        <translation>The records could not be saved.
</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。
</source>
        <translation>The settings could not be saved.
</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>ぺるも</source>
        <translation>Pelumo</translation>
    </message>
    <message>
        <source>超簡単</source>
        <translation>Easiest</translation>
    </message>
    <message>
        <source>簡単</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むず</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超むず</source>
        <translation>Hardest</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>チェック</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>始める</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>止める</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ゲーム作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Pelumoのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Pelumo</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>いつもの問題</source>
        <translation>Classic puzzles</translation>
    </message>
    <message>
        <source>解が一つの問題</source>
        <translation>Puzzles with one solution</translation>
    </message>
    <message>
        <source>毎回ちがう盤面</source>
        <translation>A different board every time</translation>
    </message>
    <message>
        <source>行・列・ブロックを塗る</source>
        <translation>Shade row, column and block</translation>
    </message>
    <message>
        <source>カーソルのある行、列、ブロックを薄く塗ります</source>
        <translation>Lightly shades the cursor&apos;s row, column and block</translation>
    </message>
    <message>
        <source>同じ数字を塗る</source>
        <translation>Shade the same digit</translation>
    </message>
    <message>
        <source>カーソルのマスと同じ数字のマスを塗ります</source>
        <translation>Shades the cells holding the cursor&apos;s digit</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>盤面の色</source>
        <translation>Board colours</translation>
    </message>
    <message>
        <source>明るい</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>暗い</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>As the desktop</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>&lt;p&gt;9×9 のマスに 1～9 の数字を入れます。どの行・列・3×3 のブロックにも同じ数字が二度入らないように埋めれば完成です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fill the 9×9 grid with the digits 1 to 9. The puzzle is complete when no row, column or 3×3 block holds the same digit twice.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;スタート&lt;/b&gt; でステージ (1～10) とレベル (超簡単～超むず) を選び、&lt;b&gt;始める&lt;/b&gt; でゲームが始まります。赤い数字は最初から入っている数字で、変えられません。同じ数字が重なったマスは青い枠で示されます。&lt;b&gt;止める&lt;/b&gt; でゲームをやめます。&lt;br&gt;&lt;b&gt;ゲーム作成&lt;/b&gt; では盤面を作り、&lt;b&gt;チェック&lt;/b&gt;・&lt;b&gt;保存&lt;/b&gt;・&lt;b&gt;読み込み&lt;/b&gt; ができます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Play&lt;/b&gt; lets you choose a stage (1 to 10) and a level (Easiest to Hardest); &lt;b&gt;Start&lt;/b&gt; begins the game. Red digits are the givens and cannot be changed. Cells that repeat a digit get a blue frame. &lt;b&gt;Stop&lt;/b&gt; ends the game.&lt;br&gt;&lt;b&gt;Create&lt;/b&gt; lets you make a board, and &lt;b&gt;Check&lt;/b&gt;, &lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Load&lt;/b&gt; it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>カーソルを動かす</source>
        <translation>Move the cursor</translation>
    </message>
    <message>
        <source>1～9 (キーボード上段)</source>
        <translation>1 to 9 (top row)</translation>
    </message>
    <message>
        <source>数字を入れる (Shift や Ctrl を押していても同じ)</source>
        <translation>Enter a digit (also with Shift or Ctrl held)</translation>
    </message>
    <message>
        <source>数字を一つ進める (9 の次は空)</source>
        <translation>Step the digit up by one (after 9 the cell is empty)</translation>
    </message>
    <message>
        <source>数字を消す (空のマスではメモを消す)</source>
        <translation>Clear the digit (in an empty cell, clear the pencil marks)</translation>
    </message>
    <message>
        <source>メモ入力の切り替え</source>
        <translation>Pencil marks on or off</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>一時停止と再開 (ウィンドウを最小化しても一時停止)</source>
        <translation>Pause and resume (minimising the window pauses too)</translation>
    </message>
    <message>
        <source>ヒント: 次の一手を盤に示す。もう一度 H でその手を打つ</source>
        <translation>Hint: show the next step on the board; H again takes the step</translation>
    </message>
    <message>
        <source>空いているマスすべてに候補をメモする (Ctrl+Z で戻せます)</source>
        <translation>Pencil in the candidates of every empty cell (Ctrl+Z takes them back)</translation>
    </message>
    <message>
        <source>解を調べる (ゲーム作成のとき)</source>
        <translation>Examine the puzzle (in create mode)</translation>
    </message>
    <message>
        <source>新規: 空の盤面にする (ゲーム作成のとき)</source>
        <translation>New: an empty board (in create mode)</translation>
    </message>
    <message>
        <source>この盤面で遊ぶ (ゲーム作成のとき)</source>
        <translation>Play this board (in create mode)</translation>
    </message>
    <message>
        <source>このヘルプ (ゲーム中はヘルプを閉じるまで時計が止まります)</source>
        <translation>This help (during a game the clock stops until the help closes)</translation>
    </message>
    <message>
        <source>Alt+英字</source>
        <translation>Alt+letter</translation>
    </message>
    <message>
        <source>ボタンを押す (ボタンのツールチップに表示)。Alt+1～Alt+0 でステージ、Alt+L でレベルを選ぶ</source>
        <translation>Press a button (its tooltip names the key). Alt+1 to Alt+0 choose the stage, Alt+L the level</translation>
    </message>
    <message>
        <source>終了ボタン / プログラムの終了 (ゲーム中と未保存の変更があるときは確認)。ヒントや数字パッドが出ているときの Esc はそれを消すだけです</source>
        <translation>The Quit button / quit the program (asks first during a game or with unsaved changes). While a hint or the number pad shows, Esc only closes it</translation>
    </message>
    <message>
        <source>マウス</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Pencil marks</translation>
    </message>
    <message>
        <source>&lt;p&gt;N でメモ入力にすると、盤の右上に「メモ入力 ON」と出ます。数字キーやパッドで空のマスに小さな候補の数字を付けたり外したりできます。数字を入れると、同じ行・列・ブロックのその数字のメモは消えます。メモはファイルには保存されません。&lt;/p&gt;</source>
        <translation>&lt;p&gt;N turns pencil marks on, and &quot;Pencil ON&quot; shows at the top right of the board. The digit keys and the pad then put small candidate digits into an empty cell or take them out. A digit placed in a cell clears that digit&apos;s pencil marks from its row, column and block. Pencil marks are not saved in puzzle files.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>&lt;p&gt;ゲーム中とゲーム作成で H を押すと、次に打てる手が盤に色で示され、右に手の名前(隠れたシングル、ポインティング、ネイキッドペア、Xウィングなど) と理由が出ます。緑のマスに数字が入り、赤い小さな数字は消せる候補、黄色のマスと青い行・列・ブロックが理由です。もう一度 H を押すとその手を打ちます (Ctrl+Z で戻せます)。ほかのキーやクリックでヒントは消えます。正解と違う数字や、正解を外したメモがあれば、まずそれを示します。論理で進めないときは、マスを一つ明かします。解が複数ある問題では、そう伝えます。ヒントを使ったゲームは完成してもベストタイムに記録されません。C で空いているマスすべてに候補をメモできます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;H, in a game or in create mode, shows the next step in colour on the board, with the name of the technique (hidden single, pointing, naked pair, X-Wing and so on) and the reason beside it. A digit goes into the green cell, small red digits are candidates that can go, and the yellow cells and the blue rows, columns and blocks are the reason. H again takes the step (Ctrl+Z takes it back); any other key or a click closes the hint. A wrong digit, or pencil marks that leave out the right one, are shown first. Where logic cannot go on, one cell is revealed; a puzzle with more than one solution is said to have them. A game played with hints sets no best time. C pencils in the candidates of every empty cell.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;タイトル画面の &lt;b&gt;設定&lt;/b&gt; で、カーソルのある行・列・ブロックを薄く塗ることと、カーソルのマスと同じ数字のマスを塗ることができます (どちらも最初は off)。数字パッドには、それぞれの数字があといくつ置けるかが出ます。9 個置いた数字には緑のチェックが付きます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Settings&lt;/b&gt; on the title screen can lightly shade the cursor&apos;s row, column and block, and shade the cells that hold the cursor&apos;s digit (both start off). The number pad shows how many of each digit are still to place; a digit placed nine times gets a green tick.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&lt;p&gt;P で時計が止まり、盤面が隠れます。もう一度 P か盤のクリックで再開します。ゲーム中に開いた確認や印刷・設定などの画面を閉じるまでも時計は止まります。ベストタイムは遊んだ時間だけで数えます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;P stops the clock and hides the board; P again or a click on the board resumes. The clock also stops while a question, the print window, the settings or another window opened during a game is open. Best times count only the time played.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>&lt;p&gt;タイトル画面の &lt;b&gt;設定&lt;/b&gt; で問題の種類を選びます。&lt;b&gt;いつもの問題&lt;/b&gt; はランダムに選んだマスを空けるので、解が複数あることもあります。&lt;b&gt;解が一つの問題&lt;/b&gt; は解がちょうど一つで、レベルに合った難しさの問題です。&lt;b&gt;毎回ちがう盤面&lt;/b&gt; にすると、同じステージでも毎回ちがう盤面になります。解が一つの問題のベストタイムはいつもの問題とは別に記録されます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Settings&lt;/b&gt; on the title screen chooses the kind of puzzle. &lt;b&gt;Classic puzzles&lt;/b&gt; empty cells chosen at random, so they may have more than one solution. &lt;b&gt;Puzzles with one solution&lt;/b&gt; have exactly one, as hard as the level says. With &lt;b&gt;A different board every time&lt;/b&gt;, the same stage gives a different board each time. Best times with one solution are kept apart from the classic ones. &lt;b&gt;Language&lt;/b&gt; chooses the language of the window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>解を調べる</source>
        <translation>Examine</translation>
    </message>
    <message>
        <source>&lt;p&gt;ゲーム作成で右クリックのメニューの &lt;b&gt;解を調べる&lt;/b&gt; (または K) を選ぶと、まず &lt;b&gt;チェック&lt;/b&gt; と同じく重なった数字を示し、盤面を問題として解がない・複数ある・一つだけ (その難易度) のどれかを知らせます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Examine&lt;/b&gt; in the right-click menu of create mode (or K) first shows repeated digits as &lt;b&gt;Check&lt;/b&gt; does, then tells whether the board, as a puzzle, has no solution, more than one, or exactly one (and how hard it is).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>&lt;p&gt;右クリックのメニューの &lt;b&gt;印刷・PDF...&lt;/b&gt; で、いまの問題 (最初の数字だけ、または入れた数字も) や、選んだレベルと種類の新しい問題をまとめて、プリンターに出したり PDF に保存したりできます。答えを最後のページに付けることもできます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Print or PDF...&lt;/b&gt; in the right-click menu prints the current puzzle (its givens only, or with your digits) or a batch of new puzzles of the chosen level and kind, on a printer or into a PDF file. The solutions can follow on the last page.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Carrying on</translation>
    </message>
    <message>
        <source>&lt;p&gt;遊んでいる途中のゲームと、保存していない作りかけの盤面は、記録と同じフォルダーの &lt;tt&gt;SavedGame.ini&lt;/tt&gt; と &lt;tt&gt;Draft.ini&lt;/tt&gt; に自動で残ります。次に起動したときに続けるか聞かれ、ゲームは一時停止の状態で戻ります (P で再開)。あとからでも右クリックの &lt;b&gt;前回の続き&lt;/b&gt; で再開できます。ゲーム作成の &lt;b&gt;この盤面で遊ぶ&lt;/b&gt; (F5) では、作った盤面をそのまま時間を計って遊べます (ベストタイムは記録されません)。ゲーム中の &lt;b&gt;最初からやり直す&lt;/b&gt; は、同じ問題を最初から遊び直します。&lt;/p&gt;</source>
        <translation>&lt;p&gt;A game in progress and an unsaved board in create mode are kept by themselves in &lt;tt&gt;SavedGame.ini&lt;/tt&gt; and &lt;tt&gt;Draft.ini&lt;/tt&gt;, in the folder of the records. At the next start you are asked whether to carry on, and the game comes back paused (P resumes). &lt;b&gt;Resume last game&lt;/b&gt; in the right-click menu brings it back later too. &lt;b&gt;Play this board&lt;/b&gt; (F5) in create mode plays the board you made against the clock (no best time is kept). &lt;b&gt;Restart&lt;/b&gt; during a game plays the same puzzle again from the start.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>ぺるも ヘルプ</source>
        <translation>Pelumo Help</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>問題を貼り付け: 81 文字の 1 行 (空きマスは 0 か .) か 9 文字の 9 行 (ゲーム作成のとき。Ctrl+Z で戻せます)</source>
        <translation>Paste a puzzle: one line of 81 characters (0 or . for an empty cell) or nine lines of nine (in create mode; Ctrl+Z takes it back)</translation>
    </message>
    <message>
        <source>盤面を 81 文字の 1 行でコピー (ゲーム作成のときとゲーム中)</source>
        <translation>Copy the board as one line of 81 characters (in create mode and during a game)</translation>
    </message>
    <message>
        <source>&lt;p&gt;マスを左クリックするとカーソルが移ります。カーソルのマスをもう一度クリックするか、マスをダブルクリックすると数字パッドが開きます。パッドの 1～9 は数字キー、&lt;b&gt;消す&lt;/b&gt; は Delete と同じです。Esc かパッドの外のクリックで閉じます。一時停止中の盤をクリックすると再開し、「メモ入力」の表示をクリックするとメモ入力が切り替わります。右クリックでメニュー (一時停止・再開、元に戻す、やり直す、メモ入力、ヒント、候補をメモに書く、解を調べる、新規、この盤面で遊ぶ、最初からやり直す、前回の続き、問題を貼り付け、盤面をコピー、印刷、成績、バージョン情報、ヘルプ) が出ます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;A left click on a cell moves the cursor there. A second click on the cursor&apos;s cell, or a double click on any cell, opens the number pad: its 1 to 9 are the digit keys and &lt;b&gt;Clear&lt;/b&gt; is Delete. Esc or a click outside the pad closes it. A click on the paused board resumes the game, and a click on the &quot;Pencil&quot; sign turns pencil marks on or off. A right click opens the menu (pause and resume, undo, redo, pencil marks, hint, pencil in candidates, examine, new, play this board, restart, resume the last game, paste a puzzle, copy the board, print, statistics, about, help).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;各レベルのベストタイムは &lt;tt&gt;%1&lt;/tt&gt; に保存されます。解いたゲームと止めたゲームは同じフォルダーの &lt;tt&gt;History.txt&lt;/tt&gt; に残り (新しい 1000 ゲームまで)、右クリックの &lt;b&gt;成績...&lt;/b&gt; で、レベルと問題の種類ごとに遊んだ数・解いた数・ベスト・中央値・最後の時間と、時間の移り変わりの図が見られます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The best time of each level is saved in &lt;tt&gt;%1&lt;/tt&gt;. Games finished or stopped are listed in &lt;tt&gt;History.txt&lt;/tt&gt; in the same folder (the newest 1000 games), and &lt;b&gt;Statistics...&lt;/b&gt; in the right-click menu shows, for each level and kind of puzzle, the games played and finished, the best, median and last times, and a picture of the times over the games.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>日本語</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>いまの問題 (最初の数字だけ)</source>
        <translation>This puzzle (givens only)</translation>
    </message>
    <message>
        <source>いまの問題 (入れた数字も)</source>
        <translation>This puzzle (with your digits)</translation>
    </message>
    <message>
        <source>新しい問題をまとめて</source>
        <translation>A batch of new puzzles</translation>
    </message>
    <message>
        <source>新しい問題</source>
        <translation>New puzzles</translation>
    </message>
    <message>
        <source>問題の数</source>
        <translation>Puzzles</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>いつもの問題</source>
        <translation>Classic puzzles</translation>
    </message>
    <message>
        <source>解が一つの問題</source>
        <translation>Puzzles with one solution</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>答えを最後のページに付ける</source>
        <translation>Solutions on the last page</translation>
    </message>
    <message>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>PDF に保存...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ぺるも&#x3000;%1の問題</source>
        <translation>Pelumo  %1 puzzles</translation>
    </message>
    <message>
        <source>ぺるも</source>
        <translation>Pelumo</translation>
    </message>
    <message>
        <source>印刷する問題がありません (ステージファイルを読み込めませんでした)。</source>
        <translation>There is no puzzle to print (the stage files could not be read).</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>PDF に保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF を保存できませんでした:
</source>
        <translation>The PDF could not be saved:
</translation>
    </message>
    <message>
        <source>難易度: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>解が一つではない</source>
        <translation>not one solution</translation>
    </message>
    <message>
        <source>ゲーム作成の盤面&#x3000;%1</source>
        <translation>Board from create mode  %1</translation>
    </message>
    <message>
        <source>ステージ %1&#x3000;レベル: %2&#x3000;%3</source>
        <translation>Stage %1  Level: %2  %3</translation>
    </message>
    <message>
        <source>%1.&#x3000;ステージ %2&#x3000;レベル: %3&#x3000;%4</source>
        <translation>%1.  Stage %2  Level: %3  %4</translation>
    </message>
    <message>
        <source>&#x3000;答え</source>
        <translation>  Solutions</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>
もう一度 H で赤い候補を消します。</source>
        <translation>
Press H again to remove the red candidates.</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <translation>r%1c%2</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>と</source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1のどこかに %2 が入ります。</source>
        <translation>so %2 is somewhere in %1. </translation>
    </message>
    <message>
        <source>%1のどこかに %2 が入り、</source>
        <translation>then %2 is somewhere in %1, </translation>
    </message>
    <message>
        <source>%1に %2 が入ります。</source>
        <translation>so %1 is %2. </translation>
    </message>
    <message>
        <source>%1に %2 が入り、</source>
        <translation>then %1 is %2, </translation>
    </message>
    <message>
        <source>%1には %2 が入りません。</source>
        <comment>a group of cells</comment>
        <translation>so no cell of %1 is %2. </translation>
    </message>
    <message>
        <source>%1には %2 が入らず、</source>
        <comment>a group of cells</comment>
        <translation>then no cell of %1 is %2, </translation>
    </message>
    <message>
        <source>%1には %2 が入りません。</source>
        <translation>so %1 is not %2. </translation>
    </message>
    <message>
        <source>%1には %2 が入らず、</source>
        <translation>then %1 is not %2, </translation>
    </message>
    <message>
        <source>%1が %2 なら、</source>
        <translation>If %1 is %2, </translation>
    </message>
    <message>
        <source>%1に %2 が入らないとすると、</source>
        <translation>If %1 is not %2, </translation>
    </message>
    <message>
        <source>どちらにしても%1には %2 が入ります。
もう一度 H で %2 を入れます。</source>
        <translation>Either way, %1 is %2.
Press H again to place %2.</translation>
    </message>
    <message>
        <source>つまり%1の %2 と%3の %4 の少なくとも一方は正しいので、両方から見える赤い候補は消せます。</source>
        <translation>So %1 is %2 or %3 is %4, or both: the red candidates that see both ends can go.</translation>
    </message>
    <message>
        <source>行</source>
        <translation>row</translation>
    </message>
    <message>
        <source>列</source>
        <translation>column</translation>
    </message>
    <message>
        <source>ブロック</source>
        <translation>block</translation>
    </message>
    <message>
        <source>【ユニークレクタングル（タイプ%1）】この問題は解が一つです。%2の4マスが %3 だけになると、2つの数字を入れ替えた解ができてしまいます。</source>
        <translation>[Unique rectangle, type %1] This puzzle has one solution. If the four cells %2 held only %3, the two digits could swap places and give a second solution. </translation>
    </message>
    <message>
        <source>【フォーシングチェーン】</source>
        <translation>[Forcing chain] </translation>
    </message>
    <message>
        <source>両立しないので、%1に %2 は入りません。</source>
        <translation>These cannot all be true, so %1 is not %2.</translation>
    </message>
    <message>
        <source>この%1で %2 が入りうるのは%3です。</source>
        <translation>In this %1, %2 can go only in %3. </translation>
    </message>
    <message>
        <source>%1に入りうる数字は %2 です。</source>
        <translation>%1 can hold only %2. </translation>
    </message>
    <message>
        <source>どの場合も%1には %2 が入ります。
もう一度 H で %2 を入れます。</source>
        <translation>In every case %1 is %2.
Press H again to place %2.</translation>
    </message>
    <message>
        <source>どの場合も赤い候補は入りません。</source>
        <translation>In every case the red candidates are false.</translation>
    </message>
    <message>
        <source>【スカイスクレイパー】%1 が2マスにしか入らない平行な2本の線があり、その片端どうしが同じ%2にあります。</source>
        <translation>[Skyscraper] Two parallel lines each hold %1 in only two cells, and one end of each lies in the same %2. </translation>
    </message>
    <message>
        <source>【2ストリングカイト】%1 が2マスにしか入らない行と列があり、その片端どうしが同じブロックにあります。</source>
        <translation>[Two-string kite] A row and a column each hold %1 in only two cells, and one end of each lies in the same block. </translation>
    </message>
    <message>
        <source>【ターボットフィッシュ】%1 が2マスにしか入らない2つの場所が、互いに見えるマスでつながっています。</source>
        <translation>[Turbot fish] Two units that each hold %1 in only two cells are joined by cells that see each other. </translation>
    </message>
    <message>
        <source>【Xチェーン】数字 %1 だけでつないだ鎖です。</source>
        <translation>[X-Chain] A chain of the digit %1 alone. </translation>
    </message>
    <message>
        <source>同じ色の2マスが互いに見えているので、その色のマスには %1 が入りません。</source>
        <translation>Two cells of the same colour see each other, so no cell of that colour holds %1.</translation>
    </message>
    <message>
        <source>両方の色から見えるマスには %1 が入りません。</source>
        <translation>A cell that sees both colours cannot hold %1.</translation>
    </message>
    <message>
        <source>【シンプルカラーリング】%1 が2マスにしか入らない組を次々にたどると、マスが%2と%3の2色に分かれます。片方の色のマスすべてに %1 が入り、もう片方には入りません。</source>
        <translation>[Simple colouring] Following the units that hold %1 in only two cells splits the cells into two colours, %2 and %3. Every cell of one colour holds %1 and no cell of the other does. </translation>
    </message>
    <message>
        <source>【XYZウィング】%1には %2 が、%3にはそのうち2つずつが入ります。どうなっても3マスのどれかに %4 が入るので、3マスすべてから見えるマスには %4 が入りません。</source>
        <translation>[XYZ-Wing] %1 can hold %2, and %3 two of them each. Whatever happens, one of the three cells is %4, so a cell that sees all three cannot hold %4.</translation>
    </message>
    <message>
        <source>【Wウィング】%1にはどちらも %2 しか入りません。</source>
        <translation>[W-Wing] %1 can both hold only %2. </translation>
    </message>
    <message>
        <source>【リモートペア】%1 しか入らないマスが、互いに見えながら%2と続いています。1つおきに同じ数字になるので、両端には違う数字が入ります。両端から見えるマスには %1 が入りません。</source>
        <translation>[Remote pair] Cells that can hold only %1 run on through %2, each seeing the next. Every other cell takes the same digit, so the two ends take different digits, and a cell that sees both ends cannot hold %1.</translation>
    </message>
    <message>
        <source>【XYチェーン】候補が2つだけのマスをつないだ鎖です。</source>
        <translation>[XY-Chain] A chain of cells with two candidates each. </translation>
    </message>
    <message>
        <source>だから%1には %2 が入りません。</source>
        <translation>So %1 cannot hold %2.</translation>
    </message>
    <message>
        <source>%1のどちらかに %2 が入るので、両方から見えるマスには %2 が入りません。</source>
        <translation>So one of %1 is %2, and a cell that sees both cannot hold %2.</translation>
    </message>
    <message>
        <source>%1のどちらかにはほかの数字が入り、それがこの%2の%3と組になります。この%2のほかのマスには %4 が入りません。</source>
        <translation>So one of %1 holds another digit, which makes a set with %3 in this %2. No other cell of this %2 can hold %4.</translation>
    </message>
    <message>
        <source>この%1で%2のどちらかには必ずもう一方の数字が入るので、どちらにも %3 は入りません。</source>
        <translation>In this %1, one of %2 must hold the other digit, so neither can hold %3.</translation>
    </message>
    <message>
        <source>【BUG+1】この問題は解が一つです。%1のほかは、どのマスも候補が2つだけです。ここに %2 が入らないと、どの数字も行・列・ブロックに2か所ずつ残り、解が一つに決まりません。
もう一度 H で %2 を入れます。</source>
        <translation>[BUG+1] This puzzle has one solution. Every cell but %1 has only two candidates. Unless %1 is %2, every digit would be left in two places in each row, column and block, and the solution would not be unique.
Press H again to place %2.</translation>
    </message>
    <message>
        <source>【ALS-XZ】%1と%2は、それぞれマスの数より1つ多い数字の組です。%3 は両方の組に同時には入らないので、片方の組は残りの数字で埋まり、%4 はどちらかの組に入ります。両方の組の %4 から見えるマスには %4 が入りません。</source>
        <translation>[ALS-XZ] %1 and %2 are each a set of cells with one more candidate than cells. %3 cannot be in both sets at once, so one set is filled by its other digits, and %4 goes into one of the sets. A cell that sees every %4 of both sets cannot hold %4.</translation>
    </message>
    <message>
        <source>【AIC】強いつながりと弱いつながりを交互にたどる鎖です。</source>
        <translation>[AIC] A chain of strong and weak links in turn. </translation>
    </message>
    <message>
        <source>【グループ化AIC】ブロックの中で1本の線に並ぶ候補をまとめて1つとして、強いつながりと弱いつながりを交互にたどる鎖です。</source>
        <translation>[Grouped AIC] A chain of strong and weak links in turn, taking the candidates that line up in one line of a block as one. </translation>
    </message>
    <message>
        <source>行</source>
        <comment>lines of a fish</comment>
        <translation>rows</translation>
    </message>
    <message>
        <source>列</source>
        <comment>lines of a fish</comment>
        <translation>columns</translation>
    </message>
    <message>
        <source>【ジェリーフィッシュ】4つの%1（%2%1）で %3 が入るのは同じ4つの%4の黄色のマスだけです。その%4のほかのマスには %3 が入りません。</source>
        <translation>[Jellyfish] In four %1 (%1 %2), %3 fits only in the yellow cells of the same four %4. No other cell of those %4 can hold %3.</translation>
    </message>
    <message>
        <source>緑のマス</source>
        <translation>Green cells</translation>
    </message>
    <message>
        <source>橙色のマス</source>
        <translation>Orange cells</translation>
    </message>
    <message>
        <source>黄色のマス</source>
        <translation>Yellow cells</translation>
    </message>
    <message>
        <source>赤いマス</source>
        <translation>Red cells</translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <translation>%1: %2. </translation>
    </message>
    <message>
        <source>%1の赤い候補：%2。</source>
        <translation>Red candidates in %1: %2. </translation>
    </message>
    <message>
        <source>Pelumo のﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Pelumo...</translation>
    </message>
    <message>
        <source>完成です。おめでとうございます</source>
        <translation>Complete. Congratulations!</translation>
    </message>
    <message>
        <source>完成です。おめでとうございます
ヒントを使ったので、記録には残りません。</source>
        <translation>Complete. Congratulations!
Hints were used, so no best time is kept.</translation>
    </message>
    <message>
        <source>数字が重なっています</source>
        <translation>Digits are repeated</translation>
    </message>
    <message>
        <source>解はありません</source>
        <translation>There is no solution</translation>
    </message>
    <message>
        <source>解が複数あります</source>
        <translation>There is more than one solution</translation>
    </message>
    <message>
        <source>Level%1 の記録更新しました( %2 ← %3 秒 )</source>
        <translation>New best time for Level%1 ( %2 ← %3 s )</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。
%1
終了するときにもう一度保存します。</source>
        <translation>The best time could not be saved.
%1
It will be saved again when the program quits.</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>ファイルは読み取り専用です。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>アクセスが許可されていません。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます(1 MiB まで)。</source>
        <translation>The file is too large (1 MiB at most).</translation>
    </message>
    <message>
        <source>ほかのユーザーが置いたリンクはたどりません。</source>
        <translation>Links placed by other users are not followed.</translation>
    </message>
    <message>
        <source>ほかのゲームがファイルを使用中です。</source>
        <translation>Another copy of the game is using the file.</translation>
    </message>
    <message>
        <source>パズルのファイルではありません。</source>
        <translation>It is not a puzzle file.</translation>
    </message>
    <message>
        <source>ステージの盤面が正しくありません。</source>
        <translation>The stage&apos;s board is not valid.</translation>
    </message>
    <message>
        <source>入出力エラーが起きました。</source>
        <translation>An input or output error occurred.</translation>
    </message>
    <message>
        <source>超簡単</source>
        <translation>Easiest</translation>
    </message>
    <message>
        <source>簡単</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むず</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超むず</source>
        <translation>Hardest</translation>
    </message>
    <message>
        <source>解は一つです（難易度: %1）</source>
        <translation>There is one solution (difficulty: %1)</translation>
    </message>
    <message>
        <source> と </source>
        <translation> and </translation>
    </message>
    <message>
        <source>
もう一度 H で %1 を入れます。</source>
        <translation>
Press H again to place %1.</translation>
    </message>
    <message>
        <source>【隠れたシングル】この%1で %2 が入るのは緑のマスだけです。</source>
        <translation>[Hidden single] In this %1, %2 fits only in the green cell. </translation>
    </message>
    <message>
        <source>ほかのマスは黄色のマスの %1 から見えています。</source>
        <translation>The other cells see the %1 in the yellow cells.</translation>
    </message>
    <message>
        <source>【シングル】緑のマスに入る数字は %1 だけです。</source>
        <translation>[Naked single] The only digit that fits in the green cell is %1.</translation>
    </message>
    <message>
        <source>【ポインティング】このブロックの %1 は黄色のマスにしか入らず、どれも同じ%2にあります。その%2のほかのマスには %1 が入りません。</source>
        <translation>[Pointing] In this block, %1 fits only in the yellow cells, which all lie in one %2. No other cell of that %2 can hold %1.</translation>
    </message>
    <message>
        <source>【ボックス・ライン】この%1の %2 は黄色のマスにしか入らず、どれも同じブロックにあります。そのブロックのほかのマスには %2 が入りません。</source>
        <translation>[Box/line reduction] In this %1, %2 fits only in the yellow cells, which all lie in one block. No other cell of that block can hold %2.</translation>
    </message>
    <message>
        <source>ネイキッドペア</source>
        <translation>Naked pair</translation>
    </message>
    <message>
        <source>ネイキッドトリプル</source>
        <translation>Naked triple</translation>
    </message>
    <message>
        <source>ネイキッドクアッド</source>
        <translation>Naked quad</translation>
    </message>
    <message>
        <source>【%1】この%2の黄色の%3マスには %4 しか入りません。この%2のほかのマスには %5 が入りません。</source>
        <translation>[%1] The %3 yellow cells of this %2 can hold only %4. No other cell of this %2 can hold %5.</translation>
    </message>
    <message>
        <source>隠れたペア</source>
        <translation>Hidden pair</translation>
    </message>
    <message>
        <source>隠れたトリプル</source>
        <translation>Hidden triple</translation>
    </message>
    <message>
        <source>隠れたクアッド</source>
        <translation>Hidden quad</translation>
    </message>
    <message>
        <source>【%1】この%2で %3 が入るのは黄色の%4マスだけです。そのマスにはほかの数字 %5 が入りません。</source>
        <translation>[%1] In this %2, %3 fit only in the %4 yellow cells. Those cells cannot hold their other digits %5.</translation>
    </message>
    <message>
        <source>Xウィング</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>ソードフィッシュ</source>
        <translation>Swordfish</translation>
    </message>
    <message>
        <source>ブロック</source>
        <comment>lines of a fish</comment>
        <translation>blocks</translation>
    </message>
    <message>
        <source>【%1】%2つの%3で %4 が入るのは同じ%2つの%5の黄色のマスだけです。その%5のほかのマスには %4 が入りません。</source>
        <translation>[%1] In %2 %3, %4 fits only in the yellow cells of the same %2 %5. No other cell of those %5 can hold %4.</translation>
    </message>
    <message>
        <source>【XYウィング】橙色の中心のマスがどちらの数字になっても、黄色の両翼のどちらかに %1 が入ります。両翼の両方から見えるマスには %1 が入りません。</source>
        <translation>[XY-Wing] Whichever digit the orange pivot takes, one of the yellow wings is %1. A cell that sees both wings cannot hold %1.</translation>
    </message>
    <message>
        <source>盤面はもう埋まっています。</source>
        <translation>The board is already full.</translation>
    </message>
    <message>
        <source>赤いマスの %1 は正解と違います。
もう一度 H で消します。</source>
        <translation>The %1 in the red cell is wrong.
Press H again to clear it.</translation>
    </message>
    <message>
        <source>赤いマスのメモに正解の数字が入っていません。
もう一度 H でメモを消します。</source>
        <translation>The pencil marks of the red cell leave out the right digit.
Press H again to clear them.</translation>
    </message>
    <message>
        <source>赤いマスのメモには、この問題のどの解の数字も入っていません。
もう一度 H でメモを消します。</source>
        <translation>The pencil marks of the red cell hold the digit of no solution of this puzzle.
Press H again to clear them.</translation>
    </message>
    <message>
        <source>論理で進める手が見つかりません。
もう一度 H で緑のマスの答えを入れます。</source>
        <translation>No logical step can be found.
Press H again to fill in the answer of the green cell.</translation>
    </message>
    <message>
        <source>この問題は解が一つではありません。論理ではここから先に進めません。
もう一度 H で緑のマスに解の一つの数字を入れます。</source>
        <translation>This puzzle has more than one solution, and logic cannot go on from here.
Press H again to put the digit of one solution into the green cell.</translation>
    </message>
    <message>
        <source>いまの盤面には解がありません。重なっている数字や間違った数字を消してください。</source>
        <translation>The board as it stands has no solution. Clear the repeated or wrong digits.</translation>
    </message>
    <message>
        <source>この盤面に解があるかどうかは、ヒントではすぐに確かめられません。作成モードでは「解を調べる」で確かめられます。</source>
        <translation>A hint cannot tell quickly whether this board has a solution. In create mode, &quot;Examine&quot; tells.</translation>
    </message>
    <message>
        <source>ヒントを使ったゲームは記録に残りません。</source>
        <translation>A game played with hints sets no best time.</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <comment>the lines of a group</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>記録をいま保存できませんでした。
%1
記録は次のファイルに残し、次に保存するときに書き込みます。
%2</source>
        <translation>The best time could not be saved just now.
%1
It is kept in the file below and will be written at the next save.
%2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>ゲーム中です。ゲームは保存され、次に起動したときに続きから遊べます。終了しますか?</source>
        <translation>A game is in progress. It is kept, and you can carry on at the next start. Quit?</translation>
    </message>
    <message>
        <source>ゲームを止めると、入力した数字とメモは消え、続きから遊ぶこともできません。止めますか?</source>
        <translation>Stopping the game clears your digits and pencil marks, and the game cannot be resumed. Stop?</translation>
    </message>
    <message>
        <source>保存していない変更があります。終了しますか?</source>
        <translation>There are unsaved changes. Quit?</translation>
    </message>
    <message>
        <source>保存していない変更があります。読み込みますか?</source>
        <translation>There are unsaved changes. Load anyway?</translation>
    </message>
    <message>
        <source>保存していない変更があります。新しい盤面にしますか?</source>
        <translation>There are unsaved changes. Start a new board?</translation>
    </message>
    <message>
        <source>最初からやり直しますか?</source>
        <translation>Restart from the beginning?</translation>
    </message>
    <message>
        <source>前回のゲームが残っています（%1）。続きをしますか?</source>
        <translation>Your last game is still there (%1). Carry on?</translation>
    </message>
    <message>
        <source>保存していない作りかけの盤面があります。続きを作りますか?</source>
        <translation>There is an unsaved board you were making. Carry on with it?</translation>
    </message>
    <message>
        <source>ゲーム中です</source>
        <translation>A game is in progress</translation>
    </message>
    <message>
        <source>ファイルに保存できませんでした。</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>ステージファイルが見つかりません:</source>
        <translation>Stage files not found:</translation>
    </message>
    <message>
        <source>ステージファイルを読み込めませんでした:</source>
        <translation>Stage files that could not be read:</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>終了するときにもう一度保存します。</source>
        <translation>They will be saved again when the program quits.</translation>
    </message>
    <message>
        <source>前回のゲームを再開できませんでした。</source>
        <translation>The last game could not be resumed.</translation>
    </message>
    <message>
        <source>前回のゲームを読み込めませんでした。</source>
        <translation>The last game could not be read.</translation>
    </message>
    <message>
        <source>中身がゲームの記録として正しくありません。</source>
        <translation>Its contents are not a valid kept game.</translation>
    </message>
    <message>
        <source>続きのための保存ができませんでした。</source>
        <translation>The game could not be kept for later.</translation>
    </message>
    <message>
        <source>このまま続けられます。次の変更のときにもう一度保存します。</source>
        <translation>You can go on playing; it will be kept again at the next change.</translation>
    </message>
    <message>
        <source>遊べない盤面(同じ数字の重なり、空きマスなし、解なし)か、時間が長すぎます(24 日まで)。</source>
        <translation>The board cannot be played (repeated digits, no empty cell or no solution), or the time is too long (24 days at most).</translation>
    </message>
    <message>
        <source>ステージファイルがゲームの問題と合いません。</source>
        <translation>The stage file does not match the game&apos;s puzzle.</translation>
    </message>
    <message>
        <source>作りかけの盤面を読み込めませんでした。</source>
        <translation>The board you were making could not be read.</translation>
    </message>
    <message>
        <source>中身が盤面の記録として正しくありません。</source>
        <translation>Its contents are not a valid board.</translation>
    </message>
    <message>
        <source>ファイルは %1 に移しました。</source>
        <translation>The file was moved to %1.</translation>
    </message>
    <message>
        <source>ステージ %1・%2・%3 秒</source>
        <translation>stage %1, %2, %3 s</translation>
    </message>
    <message>
        <source>作った問題・%1 秒</source>
        <translation>your own puzzle, %1 s</translation>
    </message>
    <message>
        <source>超簡単</source>
        <translation>Easiest</translation>
    </message>
    <message>
        <source>簡単</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>むず</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>超むず</source>
        <translation>Hardest</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直す</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>メモ入力</source>
        <translation>Pencil marks</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>候補をメモに書く</source>
        <translation>Pencil in candidates</translation>
    </message>
    <message>
        <source>解を調べる</source>
        <translation>Examine</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>この盤面で遊ぶ</source>
        <translation>Play this board</translation>
    </message>
    <message>
        <source>最初からやり直す</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>前回の続き</source>
        <translation>Resume last game</translation>
    </message>
    <message>
        <source>印刷・PDF...</source>
        <translation>Print or PDF...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>メモ入力 ON</source>
        <translation>Pencil ON</translation>
    </message>
    <message>
        <source>メモ入力 OFF</source>
        <translation>Pencil OFF</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>Best times</translation>
    </message>
    <message>
        <source>解が一つの問題</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>%1列</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1行 %2列 </source>
        <translation>Row %1 column %2 </translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source> 固定</source>
        <translation> given</translation>
    </message>
    <message>
        <source> 重複</source>
        <translation> repeated</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ぺるも</source>
        <translation>Pelumo</translation>
    </message>
    <message>
        <source>Level%1:%2秒</source>
        <translation>Level%1: %2 s</translation>
    </message>
    <message>
        <source>残り%1個</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>置き終わりました</source>
        <translation>all placed</translation>
    </message>
    <message>
        <source>%1個多すぎます</source>
        <translation>%1 too many</translation>
    </message>
    <message>
        <source>消す</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
    <message>
        <source>いま終了すると、ここまでの続きは次に起動したときに戻りません。終了しますか?</source>
        <translation>If you quit now, this game will not be there to continue at the next start. Quit?</translation>
    </message>
    <message>
        <source>テキスト(*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>クリップボードに問題がありません。貼り付けられるのは、81 文字の 1 行 (1～9、空きマスは 0 か .) か、9 文字ずつの 9 行です。盤面はそのままです。</source>
        <translation>The clipboard holds no puzzle. A puzzle is one line of 81 characters (1 to 9, and 0 or . for an empty cell), or nine lines of nine. The board is unchanged.</translation>
    </message>
    <message>
        <source>貼り付けようとした問題は、同じ行・列・ブロックに同じ数字が二度入っています。盤面はそのままです。</source>
        <translation>The puzzle on the clipboard has the same digit twice in a row, column or block. The board is unchanged.</translation>
    </message>
    <message>
        <source>成績の記録を保存できませんでした。</source>
        <translation>The game history could not be saved.</translation>
    </message>
    <message>
        <source>次のゲームが終わったときと、終了するときにもう一度保存します。</source>
        <translation>It will be saved again when the next game ends and when you quit.</translation>
    </message>
    <message>
        <source>成績の記録を読み込めませんでした。</source>
        <translation>The game history could not be read.</translation>
    </message>
    <message>
        <source>成績の記録が壊れていたので、新しく記録を始めます。</source>
        <translation>The game history was damaged, so a new one is started.</translation>
    </message>
    <message>
        <source>問題を貼り付け</source>
        <translation>Paste a puzzle</translation>
    </message>
    <message>
        <source>盤面をコピー</source>
        <translation>Copy the board</translation>
    </message>
    <message>
        <source>成績...</source>
        <translation>Statistics...</translation>
    </message>
    <message>
        <source>続きを保存できていません</source>
        <translation>Game not saved</translation>
    </message>
    <message>
        <source>続きのための保存が遅れているか、できていません。このまま遊べます。保存できるまで試し続けます。</source>
        <translation>The game could not be kept for later yet, or its save is late. You can go on playing; saving is tried again until it succeeds.</translation>
    </message>
    <message>
        <source>成績</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>いつもの問題</source>
        <translation>Classic puzzles</translation>
    </message>
    <message>
        <source>%1・%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>遊んだ</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>ベスト</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>最後</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>時間は、ヒントを使わずに解いたゲームのものです。作った問題は数えません。行を選ぶと、その時間の移り変わりを下に描きます。</source>
        <translation>Times are those of games finished without a hint. Puzzles made in create mode are not counted. Choose a row to see its times drawn below.</translation>
    </message>
    <message>
        <source>まだヒントなしで解いたゲームがありません</source>
        <translation>No game finished without a hint yet</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation> games</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>pencil marks</translation>
    </message>
</context>
</TS>
