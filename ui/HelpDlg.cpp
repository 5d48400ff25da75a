// The help window's text and layout.
#include "ui/HelpDlg.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "play/PlayerFiles.h"
#include "ui/KeyTable.h"
#include "ui/Translations.h"

namespace {

// The keys as the key table names them.
template <typename What>
QString Key(What what) {
    // The type of the argument picks the KeyLabel overload, so one helper serves both mid-end
    // actions and window commands. An action with several rows in the key table comes back joined:
    // Key(Action::Redo) gives "Ctrl+Y / Ctrl+Shift+Z". The label goes into the help's HTML as it
    // is, so a label holding < or & would be read as markup.
    return QString::fromStdString(KeyLabel(what));
}

// The text is put in unescaped, as in Row: the callers pass fixed texts of the program, which may
// carry tags of their own. Anything that comes from outside has to be escaped first, as HelpText
// does with the records path.
QString Heading(const QString& text) {
    return QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
}

// A row of the key table: the key and what it does.
QString Row(const QString& key, const QString& what) {
    // A row is only valid between the table tags that HelpText writes around the whole run of
    // rows.
    return QStringLiteral("<tr><td>") + key + QStringLiteral("</td><td>") + what +
           QStringLiteral("</td></tr>");
}

// Each heading, paragraph and row of the key table is one text to translate.
QString HelpText() {
    const QString records =
        QString::fromStdString(playerfiles::GetRecordsPath());  // beside the game or per player
    // The key names in the left column come from the key table and follow a change there. Keys
    // named inside the sentences (H, Ctrl+Z, P, C, K, F5) are plain text and must be changed by
    // hand, as must "Alt+H", which KeyLabel cannot give because the Alt keys stand in a table of
    // their own. The outer parentheses matter: arg() at the end has to work on the whole joined
    // text, where %1 in the last paragraph takes the records path. The path is escaped there,
    // since a folder name may hold an & that would otherwise be read as markup.
    return (QString() + Heading(QTr("Help", "遊び方")) +
            QTr("Help",
                "<p>9×9 のマスに 1～9 の数字を入れます。どの行・列・3×3 "
                "のブロックにも同じ数字が二度入らないように埋めれば完成です。</p>") +
            QTr("Help",
                "<p><b>スタート</b> でステージ (1～10) とレベル (超簡単～超むず) を選び、<b>始める</b> "
                "でゲームが始まります。赤い数字は最初から入っている数字で、変えられません。同じ数字が重なった"
                "マスは青い枠で示されます。<b>止める</b> でゲームをやめます。<br><b>ゲーム作成</b> "
                "では盤面を作り、<b>チェック</b>・<b>保存</b>・<b>読み込み</b> ができます。</p>") +
            Heading(QTr("Help", "キー")) + QStringLiteral("<table>") +
            Row(QTr("Help", "矢印キー"), QTr("Help", "カーソルを動かす")) +
            Row(QTr("Help", "1～9 (キーボード上段)"),
                QTr("Help", "数字を入れる (Shift や Ctrl を押していても同じ)")) +
            Row(Key(Action::Cycle), QTr("Help", "数字を一つ進める (9 の次は空)")) +
            Row(Key(Action::Clear), QTr("Help", "数字を消す (空のマスではメモを消す)")) +
            Row(Key(Action::TogglePencil), QTr("Help", "メモ入力の切り替え")) +
            Row(Key(Action::Undo), QTr("Help", "元に戻す")) +
            Row(Key(Action::Redo), QTr("Help", "やり直す")) +
            Row(Key(Action::Pause), QTr("Help", "一時停止と再開 (ウィンドウを最小化しても一時停止)")) +
            Row(Key(Action::Hint), QTr("Help", "ヒント: 次の一手を盤に示す。もう一度 H でその手を打つ")) +
            Row(Key(Action::FillCandidates),
                QTr("Help", "空いているマスすべてに候補をメモする (Ctrl+Z で戻せます)")) +
            Row(Key(WindowCommand::Examine), QTr("Help", "解を調べる (ゲーム作成のとき)")) +
            Row(Key(WindowCommand::NewBoard), QTr("Help", "新規: 空の盤面にする (ゲーム作成のとき)")) +
            Row(Key(WindowCommand::PlayBoard), QTr("Help", "この盤面で遊ぶ (ゲーム作成のとき)")) +
            Row(Key(WindowCommand::Paste),
                QTr("Help",
                    "問題を貼り付け: 81 文字の 1 行 (空きマスは 0 か .) か 9 文字の 9 行 (ゲーム作成のとき。"
                    "Ctrl+Z で戻せます)")) +
            Row(Key(WindowCommand::Copy),
                QTr("Help", "盤面を 81 文字の 1 行でコピー (ゲーム作成のときとゲーム中)")) +
            Row(Key(WindowCommand::Help) + QStringLiteral(" / Alt+H"),
                QTr("Help", "このヘルプ (ゲーム中はヘルプを閉じるまで時計が止まります)")) +
            Row(QTr("Help", "Alt+英字"), QTr("Help",
                                             "ボタンを押す (ボタンのツールチップに表示)。Alt+1～Alt+0 "
                                             "でステージ、Alt+L でレベルを選ぶ")) +
            Row(QStringLiteral("Enter / Esc"),
                QTr("Help",
                    "終了ボタン / プログラムの終了 "
                    "(ゲーム中と未保存の変更があるときは確認)。ヒントや数字パッドが出ているときの Esc "
                    "はそれを消すだけです")) +
            QStringLiteral("</table>") + Heading(QTr("Help", "マウス")) +
            QTr("Help",
                "<p>"
                "マスを左クリックするとカーソルが移ります。カーソルのマスをもう一度クリックするか、マスをダブ"
                "ルクリックすると数字パッドが開きます。パッドの 1～9 は数字キー、<b>消す</b> は Delete "
                "と同じです。Esc "
                "かパッドの外のクリックで閉じます。一時停止中の盤をクリックすると再開し、「メモ入力」の表示を"
                "クリックするとメモ入力が切り替わります。右クリックでメニュー "
                "(一時停止・再開、元に戻す、やり直す、メモ入力、ヒント、候補をメモに書く、解を調べる、新規、"
                "この盤面で遊ぶ、最初からやり直す、前回の続き、問題を貼り付け、盤面をコピー、印刷、成績、"
                "バージョン情報、ヘルプ) "
                "が出ます。</p>") +
            Heading(QTr("Help", "メモ")) +
            QTr("Help",
                "<p>N でメモ入力にすると、盤の右上に「メモ入力 "
                "ON」と出ます。数字キーやパッドで空のマスに小さな候補の数字を付けたり外したりできます。数字を"
                "入れると、同じ行・列・ブロックのその数字のメモは消えます。メモはファイルには保存されません。"
                "</p>") +
            Heading(QTr("Help", "ヒント")) +
            QTr("Help",
                "<p>ゲーム中とゲーム作成で H "
                "を押すと、次に打てる手が盤に色で示され、右に手の名前("
                "隠れたシングル、ポインティング、ネイキッドペア、Xウィングなど) "
                "と理由が出ます。緑のマスに数字が入り、赤い小さな数字は消せる候補、黄色のマスと青い行・列・ブ"
                "ロックが理由です。もう一度 H を押すとその手を打ちます (Ctrl+Z "
                "で戻せます)"
                "。ほかのキーやクリックでヒントは消えます。正解と違う数字や、正解を外したメモがあれば、まずそ"
                "れを示します。論理で進めないときは、マスを一つ明かします。解が複数ある問題では、そう伝えます"
                "。ヒントを使ったゲームは完成してもベストタイムに記録されません。C "
                "で空いているマスすべてに候補をメモできます。</p>") +
            QTr("Help",
                "<p>タイトル画面の <b>設定</b> "
                "で、カーソルのある行・列・ブロックを薄く塗ることと、カーソルのマスと同じ数字のマスを塗ること"
                "ができます (どちらも最初は "
                "off)。数字パッドには、それぞれの数字があといくつ置けるかが出ます。9 "
                "個置いた数字には緑のチェックが付きます。</p>") +
            Heading(QTr("Help", "一時停止")) +
            QTr("Help",
                "<p>P で時計が止まり、盤面が隠れます。もう一度 P "
                "か盤のクリックで再開します。ゲーム中に開いた確認や印刷・設定などの画面を閉じるまでも時計は止"
                "まります。ベストタイムは遊んだ時間だけで数えます。</p>") +
            Heading(QTr("Help", "設定")) +
            QTr("Help",
                "<p>タイトル画面の <b>設定</b> で問題の種類を選びます。<b>いつもの問題</b> "
                "はランダムに選んだマスを空けるので、解が複数あることもあります。<b>解が一つの問題</b> "
                "は解がちょうど一つで、レベルに合った難しさの問題です。<b>毎回ちがう盤面</b> "
                "にすると、同じステージでも毎回ちがう盤面になります。解が一つの問題のベストタイムはいつもの問"
                "題とは別に記録されます。</p>") +
            Heading(QTr("Help", "解を調べる")) +
            QTr("Help",
                "<p>ゲーム作成で右クリックのメニューの <b>解を調べる</b> (または K) を選ぶと、まず "
                "<b>チェック</b> と同じく重なった数字を示し、盤面を問題として解がない・複数ある・一つだけ "
                "(その難易度) のどれかを知らせます。</p>") +
            Heading(QTr("Help", "印刷")) +
            QTr("Help",
                "<p>右クリックのメニューの <b>印刷・PDF...</b> で、いまの問題 "
                "(最初の数字だけ、または入れた数字も) "
                "や、選んだレベルと種類の新しい問題をまとめて、プリンターに出したり PDF "
                "に保存したりできます。答えを最後のページに付けることもできます。</p>") +
            Heading(QTr("Help", "続きから")) +
            QTr("Help",
                "<p>遊んでいる途中のゲームと、保存していない作りかけの盤面は、記録と同じフォルダーの "
                "<tt>SavedGame.ini</tt> と <tt>Draft.ini</tt> "
                "に自動で残ります。次に起動したときに続けるか聞かれ、ゲームは一時停止の状態で戻ります (P "
                "で再開)。あとからでも右クリックの <b>前回の続き</b> で再開できます。ゲーム作成の "
                "<b>この盤面で遊ぶ</b> (F5) では、作った盤面をそのまま時間を計って遊べます "
                "(ベストタイムは記録されません)。ゲーム中の <b>最初からやり直す</b> "
                "は、同じ問題を最初から遊び直します。</p>") +
            Heading(QTr("Help", "記録")) +
            QTr("Help",
                "<p>各レベルのベストタイムは <tt>%1</tt> に保存されます。"
                "解いたゲームと止めたゲームは同じフォルダーの <tt>History.txt</tt> に残り (新しい "
                "1000 ゲームまで)、右クリックの <b>成績...</b> で、レベルと問題の種類ごとに遊んだ数・"
                "解いた数・ベスト・中央値・最後の時間と、時間の移り変わりの図が見られます。</p>"))
        .arg(records.toHtmlEscaped());
}

}  // namespace

// The text is built once, before the body runs, and the label and GetText both use that one
// string. It keeps the language and the records path of that moment; a help in another language
// needs a new dialog.
CHelpDlg::CHelpDlg(QWidget* pParent) : QDialog(pParent), m_strText(HelpText()) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QTr("Help", "ぺるも ヘルプ"));
    auto* layout = new QVBoxLayout(this);
    // Made without a parent: the scroll area takes ownership in setWidget below.
    auto* label = new QLabel(m_strText);
    label->setObjectName(QStringLiteral("helpText"));
    // Set outright, so that Qt does not have to guess from the text whether it is HTML.
    label->setTextFormat(Qt::RichText);
    // Wrapping lets the text fit any width, and makes its height depend on the width, which the
    // size calculation at the end relies on. With the horizontal scroll bar switched off, an
    // unwrapped line would be cut off with no way to reach its end.
    label->setWordWrap(true);
    label->setContentsMargins(6, 0, 6, 6);
    // The text is longer than many screens are high: it scrolls, and the window fits the screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("helpScroll"));
    scroll->setWidget(label);
    // The label follows the width of the viewport and wraps anew when the window is resized;
    // otherwise it would keep a size of its own inside the scroll area.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(this);
    // The accept role makes the box emit accepted() for this button, which the connection below
    // turns into closing the dialog. A button with its own text is used so that the wording goes
    // through the game's translations.
    buttons->addButton(QTr("Help", "閉じる"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // The dialog is not on show yet, so the parent's screen tells where it will be used; without a
    // parent the primary screen is taken.
    const QScreen* screen = pParent != nullptr ? pParent->screen() : QGuiApplication::primaryScreen();
    // The available part leaves out task bars and panels, so the window is not sized to lie under
    // them.
    const QRect available = screen->availableGeometry();
    // 560 pixels for the text plus the vertical scroll bar, but at most nine tenths of the screen.
    // With a scroll bar of 16 pixels that is 576 on a screen 1920 wide (the limit is 1728), and
    // 540 on one 600 wide.
    const int width =
        std::min(560 + scroll->verticalScrollBar()->sizeHint().width(), available.width() * 9 / 10);
    // The height the text takes once wrapped, with the scroll bar's width taken off because the
    // bar stands beside the text. It only serves to choose the opening size: whatever does not fit
    // is reached by scrolling.
    const int textHeight = label->heightForWidth(width - scroll->verticalScrollBar()->sizeHint().width());
    // Everything above and below the text: the layout's margins, the one gap between scroll area
    // and buttons, the button row, and the scroll area's frame at top and bottom. Another widget
    // in the layout would have to be added to this sum, with its gap.
    const int frame = layout->contentsMargins().top() + layout->contentsMargins().bottom() +
                      layout->spacing() + buttons->sizeHint().height() + 2 * scroll->frameWidth();
    // Room for the window's frame, which the window system adds.
    resize(width, std::min(textHeight + frame, available.height() * 85 / 100));
}

// Returns the same HTML the label shows, tags included and with the records path already filled
// in.
QString CHelpDlg::GetText() const {
    return m_strText;
}
