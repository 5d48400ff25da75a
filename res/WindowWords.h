// The window's own words: its questions, the lead-ins of its boxes, its menu items and the texts it draws.
// The layers below return codes and values; the window puts them into these.
#pragma once

namespace words {

// Questions (いいえ is the default unless the window says otherwise).
inline constexpr const char* kAskExitGame =
    "ゲーム中です。ゲームは保存され、次に起動したときに続きから遊べます。終了しますか?";
inline constexpr const char* kAskStopGame =
    "ゲームを止めると、入力した数字とメモは消え、続きから遊ぶこともできません。止めますか?";
inline constexpr const char* kAskExitUnsaved = "保存していない変更があります。終了しますか?";
inline constexpr const char* kAskLoadOverUnsaved = "保存していない変更があります。読み込みますか?";
inline constexpr const char* kAskNewOverUnsaved = "保存していない変更があります。新しい盤面にしますか?";
inline constexpr const char* kAskRestart = "最初からやり直しますか?";
inline constexpr const char* kAskResumeLead = "前回のゲームが残っています（";
inline constexpr const char* kAskResumeTail = "）。続きをしますか?";
inline constexpr const char* kAskResumeDraft = "保存していない作りかけの盤面があります。続きを作りますか?";
// After the lead-in, the file and the reason of a keep that failed: leaving now loses what was not kept.
inline constexpr const char* kAskExitUnkept =
    "いま終了すると、ここまでの続きは次に起動したときに戻りません。終了しますか?";

// Boxes: a lead-in, then the file and the reason.
inline constexpr const char* kGameRunning = "ゲーム中です";
inline constexpr const char* kSaveFailed = "ファイルに保存できませんでした。";
inline constexpr const char* kLoadFailed = "ファイルを読み込めませんでした。";
inline constexpr const char* kStageMissing = "ステージファイルが見つかりません:";
inline constexpr const char* kStageRefused = "ステージファイルを読み込めませんでした:";
inline constexpr const char* kOptionsNotSaved = "設定を保存できませんでした。";
inline constexpr const char* kOptionsSavedAtExit = "終了するときにもう一度保存します。";
inline constexpr const char* kGameRefused = "前回のゲームを再開できませんでした。";
inline constexpr const char* kGameUnreadable = "前回のゲームを読み込めませんでした。";
inline constexpr const char* kGameMalformed = "中身がゲームの記録として正しくありません。";
inline constexpr const char* kKeepFailedLead = "続きのための保存ができませんでした。";
inline constexpr const char* kKeepFailedTail = "このまま続けられます。次の変更のときにもう一度保存します。";
inline constexpr const char* kGameUnplayable =
    "遊べない盤面(同じ数字の重なり、空きマスなし、解なし)か、時間が長すぎます(24 日まで)。";
inline constexpr const char* kGameMisfits = "ステージファイルがゲームの問題と合いません。";
inline constexpr const char* kDraftUnreadable = "作りかけの盤面を読み込めませんでした。";
inline constexpr const char* kDraftMalformed = "中身が盤面の記録として正しくありません。";
inline constexpr const char* kTextFiles = "テキスト(*.txt)";
inline constexpr const char* kPasteNoPuzzle =
    "クリップボードに問題がありません。貼り付けられるのは、81 文字の 1 行 (1～9、空きマスは 0 か .) か、"
    "9 文字ずつの 9 行です。盤面はそのままです。";
inline constexpr const char* kPasteRepeats =
    "貼り付けようとした問題は、同じ行・列・ブロックに同じ数字が二度入っています。盤面はそのままです。";
inline constexpr const char* kHistoryNotSaved = "成績の記録を保存できませんでした。";
inline constexpr const char* kHistoryNotSavedTail =
    "次のゲームが終わったときと、終了するときにもう一度保存します。";
inline constexpr const char* kHistoryUnreadable = "成績の記録を読み込めませんでした。";
inline constexpr const char* kHistoryBroken = "成績の記録が壊れていたので、新しく記録を始めます。";
inline constexpr const char* kMovedAsideLead = "ファイルは ";
inline constexpr const char* kMovedAsideTail = " に移しました。";

// How a kept game is named in the question.
inline constexpr const char* kSeconds = " 秒";
inline constexpr const char* kMadePuzzle = "作った問題・";
inline constexpr const char* kStage = "ステージ ";
inline constexpr const char* kSeparator = "・";
inline constexpr const char* kLevelNames[] = {"超簡単", "簡単", "普通", "むず", "超むず"};

// The context menu.
inline constexpr const char* kMenuPause = "一時停止";
inline constexpr const char* kMenuUnpause = "再開";
inline constexpr const char* kMenuUndo = "元に戻す";
inline constexpr const char* kMenuRedo = "やり直す";
inline constexpr const char* kMenuPencil = "メモ入力";
inline constexpr const char* kMenuHint = "ヒント";
inline constexpr const char* kMenuCandidates = "候補をメモに書く";
inline constexpr const char* kMenuExamine = "解を調べる";
inline constexpr const char* kMenuNewBoard = "新規";
inline constexpr const char* kMenuPlayBoard = "この盤面で遊ぶ";
inline constexpr const char* kMenuRestart = "最初からやり直す";
inline constexpr const char* kMenuResume = "前回の続き";
inline constexpr const char* kMenuPrint = "印刷・PDF...";
inline constexpr const char* kMenuPaste = "問題を貼り付け";
inline constexpr const char* kMenuCopy = "盤面をコピー";
inline constexpr const char* kMenuHistory = "成績...";
inline constexpr const char* kMenuHelp = "ヘルプ(&H)";

// Drawn on and beside the board.
inline constexpr const char* kPaused = "一時停止中";
inline constexpr const char* kPencilOn = "メモ入力 ON";
inline constexpr const char* kPencilOff = "メモ入力 OFF";
inline constexpr const char* kRecordsClassic = "ハイスコア";
inline constexpr const char* kRecordsUnique = "解が一つの問題";
// The sign beside the board while the kept game is behind, and what a screen reader says of it.
inline constexpr const char* kKeptBehind = "続きを保存できていません";
inline constexpr const char* kKeptBehindSpoken =
    "続きのための保存が遅れているか、できていません。このまま遊べます。保存できるまで試し続けます。";

// The 成績 dialog.
inline constexpr const char* kHistoryTitle = "成績";
inline constexpr const char* kKindNames[] = {"いつもの問題", "解が一つの問題"};
inline constexpr const char* kHistoryColumns[] = {"種類",   "レベル", "遊んだ", "解いた",
                                                  "ベスト", "中央値", "最後"};
inline constexpr const char* kHistoryNote =
    "時間は、ヒントを使わずに解いたゲームのものです。作った問題は数えません。行を選ぶと、その時間の移り変わり"
    "を"
    "下に描きます。";
inline constexpr const char* kHistoryNoTimes = "まだヒントなしで解いたゲームがありません";
inline constexpr const char* kHistoryBest = "ベスト";
inline constexpr const char* kHistoryGames = "ゲーム";
inline constexpr const char* kHistoryNone = "-";

}  // namespace words
