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
inline constexpr CText kMenuHelp = TR_NOOP("Window", "ヘルプ(&H)");

// Drawn on and beside the board.
inline constexpr CText kPaused = TR_NOOP("Window", "一時停止中");
inline constexpr CText kPencilOn = TR_NOOP("Window", "メモ入力 ON");
inline constexpr CText kPencilOff = TR_NOOP("Window", "メモ入力 OFF");
inline constexpr CText kRecordsClassic = TR_NOOP("Window", "ハイスコア");
inline constexpr CText kRecordsUnique = TR_NOOP("Window", "解が一つの問題");

}  // namespace words
