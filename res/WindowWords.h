// The window's own words: its questions, the lead-ins of its boxes, its menu items and the texts it draws.
// The layers below return codes and values; the window puts them into these. Each is a Japanese source text,
// shown through Tr (res/Translate.h).
#pragma once

#include "res/Translate.h"

namespace words {

// Questions (いいえ is the default unless the window says otherwise).
inline constexpr CText kAskExitGame =
    TR_NOOP("Window", "ゲーム中です。ゲームは保存され、次に起動したときに続きから遊べます。終了しますか?");
inline constexpr CText kAskStopGame = TR_NOOP(
    "Window", "ゲームを止めると、入力した数字とメモは消え、続きから遊ぶこともできません。止めますか?");
inline constexpr CText kAskExitUnsaved = TR_NOOP("Window", "保存していない変更があります。終了しますか?");
inline constexpr CText kAskLoadOverUnsaved =
    TR_NOOP("Window", "保存していない変更があります。読み込みますか?");
inline constexpr CText kAskNewOverUnsaved =
    TR_NOOP("Window", "保存していない変更があります。新しい盤面にしますか?");
inline constexpr CText kAskRestart = TR_NOOP("Window", "最初からやり直しますか?");
// %1: the game, as kKeptGame or kKeptMadeGame names it.
inline constexpr CText kAskResume = TR_NOOP("Window", "前回のゲームが残っています（%1）。続きをしますか?");
inline constexpr CText kAskResumeDraft =
    TR_NOOP("Window", "保存していない作りかけの盤面があります。続きを作りますか?");
// After the lead-in, the file and the reason of a keep that failed: leaving now loses what was not kept.
inline constexpr CText kAskExitUnkept =
    TR_NOOP("Window", "いま終了すると、ここまでの続きは次に起動したときに戻りません。終了しますか?");

// Boxes: a lead-in, then the file and the reason.
inline constexpr CText kGameRunning = TR_NOOP("Window", "ゲーム中です");
inline constexpr CText kSaveFailed = TR_NOOP("Window", "ファイルに保存できませんでした。");
inline constexpr CText kLoadFailed = TR_NOOP("Window", "ファイルを読み込めませんでした。");
inline constexpr CText kStageMissing = TR_NOOP("Window", "ステージファイルが見つかりません:");
inline constexpr CText kStageRefused = TR_NOOP("Window", "ステージファイルを読み込めませんでした:");
inline constexpr CText kOptionsNotSaved = TR_NOOP("Window", "設定を保存できませんでした。");
inline constexpr CText kOptionsSavedAtExit = TR_NOOP("Window", "終了するときにもう一度保存します。");
inline constexpr CText kGameRefused = TR_NOOP("Window", "前回のゲームを再開できませんでした。");
inline constexpr CText kGameUnreadable = TR_NOOP("Window", "前回のゲームを読み込めませんでした。");
inline constexpr CText kGameMalformed = TR_NOOP("Window", "中身がゲームの記録として正しくありません。");
inline constexpr CText kKeepFailedLead = TR_NOOP("Window", "続きのための保存ができませんでした。");
inline constexpr CText kKeepFailedTail =
    TR_NOOP("Window", "このまま続けられます。次の変更のときにもう一度保存します。");
inline constexpr CText kGameUnplayable = TR_NOOP(
    "Window", "遊べない盤面(同じ数字の重なり、空きマスなし、解なし)か、時間が長すぎます(24 日まで)。");
inline constexpr CText kGameMisfits = TR_NOOP("Window", "ステージファイルがゲームの問題と合いません。");
inline constexpr CText kDraftUnreadable = TR_NOOP("Window", "作りかけの盤面を読み込めませんでした。");
inline constexpr CText kDraftMalformed = TR_NOOP("Window", "中身が盤面の記録として正しくありません。");
inline constexpr CText kTextFiles = TR_NOOP("Window", "テキスト(*.txt)");
inline constexpr CText kPasteNoPuzzle = TR_NOOP(
    "Window",
    "クリップボードに問題がありません。貼り付けられるのは、81 文字の 1 行 (1～9、空きマスは 0 か .) か、"
    "9 文字ずつの 9 行です。盤面はそのままです。");
inline constexpr CText kPasteRepeats = TR_NOOP(
    "Window",
    "貼り付けようとした問題は、同じ行・列・ブロックに同じ数字が二度入っています。盤面はそのままです。");
inline constexpr CText kHistoryNotSaved = TR_NOOP("Window", "成績の記録を保存できませんでした。");
inline constexpr CText kHistoryNotSavedTail =
    TR_NOOP("Window", "次のゲームが終わったときと、終了するときにもう一度保存します。");
inline constexpr CText kHistoryUnreadable = TR_NOOP("Window", "成績の記録を読み込めませんでした。");
inline constexpr CText kHistoryBroken =
    TR_NOOP("Window", "成績の記録が壊れていたので、新しく記録を始めます。");
inline constexpr CText kMovedAside = TR_NOOP("Window", "ファイルは %1 に移しました。");

// How a kept game is named in the question.
// %1 the stage (1 .. 10), %2 the level's name, %3 the seconds played.
inline constexpr CText kKeptGame = TR_NOOP("Window", "ステージ %1・%2・%3 秒");
inline constexpr CText kKeptMadeGame = TR_NOOP("Window", "作った問題・%1 秒");  // %1 the seconds played
inline constexpr CText kLevelNames[] = {TR_NOOP("Window", "超簡単"), TR_NOOP("Window", "簡単"),
                                        TR_NOOP("Window", "普通"), TR_NOOP("Window", "むず"),
                                        TR_NOOP("Window", "超むず")};
// The elapsed time beside the board.
inline constexpr CText kSeconds = TR_NOOP("Window", " 秒");

// The context menu.
inline constexpr CText kMenuPause = TR_NOOP("Window", "一時停止");
inline constexpr CText kMenuUnpause = TR_NOOP("Window", "再開");
inline constexpr CText kMenuUndo = TR_NOOP("Window", "元に戻す");
inline constexpr CText kMenuRedo = TR_NOOP("Window", "やり直す");
inline constexpr CText kMenuPencil = TR_NOOP("Window", "メモ入力");
inline constexpr CText kMenuHint = TR_NOOP("Window", "ヒント");
inline constexpr CText kMenuCandidates = TR_NOOP("Window", "候補をメモに書く");
inline constexpr CText kMenuExamine = TR_NOOP("Window", "解を調べる");
inline constexpr CText kMenuNewBoard = TR_NOOP("Window", "新規");
inline constexpr CText kMenuPlayBoard = TR_NOOP("Window", "この盤面で遊ぶ");
inline constexpr CText kMenuRestart = TR_NOOP("Window", "最初からやり直す");
inline constexpr CText kMenuResume = TR_NOOP("Window", "前回の続き");
inline constexpr CText kMenuPrint = TR_NOOP("Window", "印刷・PDF...");
inline constexpr CText kMenuPaste = TR_NOOP("Window", "問題を貼り付け");
inline constexpr CText kMenuCopy = TR_NOOP("Window", "盤面をコピー");
inline constexpr CText kMenuHistory = TR_NOOP("Window", "成績...");
inline constexpr CText kMenuHelp = TR_NOOP("Window", "ヘルプ(&H)");

// Drawn on and beside the board.
inline constexpr CText kPaused = TR_NOOP("Window", "一時停止中");
inline constexpr CText kPencilOn = TR_NOOP("Window", "メモ入力 ON");
inline constexpr CText kPencilOff = TR_NOOP("Window", "メモ入力 OFF");
inline constexpr CText kRecordsClassic = TR_NOOP("Window", "ハイスコア");
inline constexpr CText kRecordsUnique = TR_NOOP("Window", "解が一つの問題");
// The sign beside the board while the kept game is behind, and what a screen reader says of it.
inline constexpr CText kKeptBehind = TR_NOOP("Window", "続きを保存できていません");
inline constexpr CText kKeptBehindSpoken =
    TR_NOOP("Window",
            "続きのための保存が遅れているか、できていません。このまま遊べます。保存できるまで試し続けます。");

// The 成績 dialog.
inline constexpr CText kHistoryTitle = TR_NOOP("Window", "成績");
inline constexpr CText kKindNames[] = {TR_NOOP("Window", "いつもの問題"),
                                       TR_NOOP("Window", "解が一つの問題")};
// The picture's name for a screen reader: %1 the kind, %2 the level.
inline constexpr CText kKindAndLevel = TR_NOOP("Window", "%1・%2");
inline constexpr CText kHistoryColumns[] = {TR_NOOP("Window", "種類"),   TR_NOOP("Window", "レベル"),
                                            TR_NOOP("Window", "遊んだ"), TR_NOOP("Window", "解いた"),
                                            TR_NOOP("Window", "ベスト"), TR_NOOP("Window", "中央値"),
                                            TR_NOOP("Window", "最後")};
inline constexpr CText kHistoryNote = TR_NOOP(
    "Window",
    "時間は、ヒントを使わずに解いたゲームのものです。作った問題は数えません。行を選ぶと、その時間の移り変わり"
    "を下に描きます。");
inline constexpr CText kHistoryNoTimes = TR_NOOP("Window", "まだヒントなしで解いたゲームがありません");
inline constexpr CText kHistoryBest = TR_NOOP("Window", "ベスト");
inline constexpr CText kHistoryGames = TR_NOOP("Window", "ゲーム");
inline constexpr const char* kHistoryNone = "-";

}  // namespace words
