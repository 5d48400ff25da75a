// The main dialog: start-up, screen modes, timers, the control table, and the game thread's owner side.
#include "ui/MainDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

#include "platform/FileError.h"
#include "play/PlayerFiles.h"
#include "res/Strings.h"
#include "res/WindowWords.h"
#include "ui/Accessible.h"
#include "ui/KeyTable.h"
#include "ui/NumberPad.h"
#include "ui/Prompts.h"
#include "ui/Resources.h"
#include "ui/SettingsDlg.h"
#include "ui/Translations.h"
#include "ui/VersionDlg.h"

namespace {

// How long a change waits before the game's file is written: what a kill or a power cut can lose.
constexpr std::chrono::milliseconds kKeepDelay{2000};

enum class Enable { NotSet, WhenNotRunning, WhenRunning };

struct ControlRule {
    int firstId;
    int lastId;
    Enable enable;
    int shownInMode;  // also shown in create mode when kBothBoardModes
};

constexpr int kBothBoardModes = -1;

// A menu item that names its key, as the key table names it.
QString MenuText(const CText& text, const std::string& key) {
    return QTr(text) + QLatin1Char('\t') + QString::fromStdString(key);
}

// Which controls are enabled and shown, by screen mode and by whether a game runs.
constexpr ControlRule kControlTable[] = {
    {IDOK, IDOK, Enable::WhenNotRunning, kBothBoardModes},
    {IDC_SAVE, IDC_CHECK, Enable::WhenNotRunning, CMainDlg::kCreateMode},
    {IDC_GAME_START, IDC_GAME_START, Enable::WhenNotRunning, CMainDlg::kPlayMode},
    {IDC_TIME, IDC_TIME, Enable::NotSet, CMainDlg::kPlayMode},
    {IDC_GAME_STOP, IDC_GAME_STOP, Enable::WhenRunning, CMainDlg::kPlayMode},
    {IDC_LEVEL1, IDC_LEVEL5, Enable::WhenNotRunning, CMainDlg::kPlayMode},
    {IDC_TITLE_START, IDC_TITLE_EXIT, Enable::NotSet, CMainDlg::kTitleMode},
    {IDC_LEVEL_GROUP, IDC_TIME_LABEL, Enable::NotSet, CMainDlg::kPlayMode},
    {IDC_TITLE_PICTURE, IDC_TITLE_PICTURE, Enable::NotSet, CMainDlg::kTitleMode},
    {IDC_STAGE_GROUP, IDC_RECORDS, Enable::NotSet, CMainDlg::kPlayMode},
    {IDC_STAGE1, IDC_STAGE10, Enable::WhenNotRunning, CMainDlg::kPlayMode},
};

}  // namespace

CMainDlg::CMainDlg(QWidget* pParent) : CDialog(IDD_MAIN, pParent) {
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    EnableScaling();
    setFocusPolicy(Qt::StrongFocus);

    // The message map, in its order.
    auto clicked = [this](int nID, void (CMainDlg::*handler)()) {
        connect(static_cast<QAbstractButton*>(GetDlgItem(nID)), &QAbstractButton::clicked, this, handler);
    };
    clicked(IDC_SAVE, &CMainDlg::OnSave);
    clicked(IDC_LOAD, &CMainDlg::OnLoad);
    clicked(IDC_CHECK, &CMainDlg::OnCheck);
    clicked(IDC_GAME_START, &CMainDlg::OnGameStart);
    clicked(IDC_GAME_STOP, &CMainDlg::OnGameStop);
    clicked(IDC_LEVEL1, &CMainDlg::OnRadioClicked);
    clicked(IDC_TITLE_EXIT, &CMainDlg::OnTitleExit);
    clicked(IDC_TITLE_START, &CMainDlg::OnTitleStart);
    clicked(IDC_TITLE_CREATE, &CMainDlg::OnTitleCreate);
    clicked(IDC_TITLE_SETTINGS, &CMainDlg::OnTitleSettings);
    for (int nID = IDC_LEVEL1 + 1; nID <= IDC_LEVEL5; ++nID) clicked(nID, &CMainDlg::OnRadioClicked);
    for (int nID = IDC_STAGE1; nID <= IDC_STAGE10; ++nID) clicked(nID, &CMainDlg::OnRadioClicked);

    m_pPad = new CNumberPad(this);
    connect(m_pPad, &CNumberPad::Chosen, this, &CMainDlg::OnPadChoice);
    InstallShortcuts();

    connect(&m_timer0, &QTimer::timeout, this, [this] { OnTimer(0); });
    connect(&m_timer1, &QTimer::timeout, this, [this] { OnTimer(1); });
    qApp->installEventFilter(this);
    SetUpMainDlgAccessibility(this);
    CreateKeptSign();
}

CMainDlg::~CMainDlg() {
    qApp->removeEventFilter(this);
    m_midEnd.CancelExamine();  // its answer would come to this window
    m_midEnd.KeepForExit();
    EndGameThread();  // the thread calls into this window: it must be gone before the window is
}

bool CMainDlg::CheckRules() {
    return m_midEnd.CheckRules();
}

bool CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_board.Reset();
    for (int i = 0; i < 10; ++i) {
        m_stageBank[i].Reset();
        m_spareBank[i].Reset();
    }
    m_game.SetOwnerWnd(this);
    m_dealOptions = playerfiles::LoadOptions();  // a file that cannot be read was told of with the records
    m_midEnd.SetHighlights(m_dealOptions.bShadeUnits, m_dealOptions.bSameDigit);
    ApplyLanguage();
    ApplyTheme();
    m_midEnd.OpenKeepers(kKeepDelay);
    // Once the window shows: the game left unfinished last time.
    QTimer::singleShot(0, this, [this] { OfferSavedGame(true); });
    m_timer0.start(500);
    m_timer1.start(1000);
    m_nLevel = 0;
    m_nStage = 0;
    UpdateData(false);
    m_nMode = kTitleMode;
    // The first frame shows the title screen alone, as every later tick of timer 0 would.
    UpdateControls();
    RestorePlace();
    return true;
}

void CMainDlg::DoDataExchange(bool bSaveAndValidate) {
    DDX_Radio(bSaveAndValidate, IDC_LEVEL1, m_nLevel);
    auto* records = static_cast<QLabel*>(GetDlgItem(IDC_RECORDS));
    if (bSaveAndValidate) {
        m_strRecords = records->text().toStdString();
    } else {
        records->setText(QString::fromStdString(m_strRecords));
    }
    DDX_Radio(bSaveAndValidate, IDC_STAGE1, m_nStage);
}

void CMainDlg::OnTimer(unsigned nIDEvent) {
    if (nIDEvent == 0) {
        m_midEnd.OnTick();
        UpdateKeptSign();
        TellKeepFailure();
        UpdateControls();
        ShowElapsedTime();
        if (!m_midEnd.TakesInput()) CloseNumberPad();  // the game ended under it
    } else if (nIDEvent == 1 && m_nMode != kTitleMode) {
        setFocus();
    }
}

void CMainDlg::ShowElapsedTime() {
    const int nSeconds = m_midEnd.ReadClock();
    static_cast<QLabel*>(GetDlgItem(IDC_TIME))->setText(QString::number(nSeconds) + QTr(words::kSeconds));
}

void CMainDlg::UpdateControls() {
    const bool bRunning = m_midEnd.IsRunning();
    for (const ControlRule& rule : kControlTable) {
        if (rule.enable == Enable::NotSet) continue;
        for (int nID = rule.firstId; nID <= rule.lastId; ++nID) {
            GetDlgItem(nID)->setEnabled(rule.enable == Enable::WhenRunning ? bRunning : !bRunning);
        }
    }
    for (const ControlRule& rule : kControlTable) {
        const bool bShown = rule.shownInMode == kBothBoardModes
                                ? (m_nMode == kCreateMode || m_nMode == kPlayMode)
                                : m_nMode == rule.shownInMode;
        for (int nID = rule.firstId; nID <= rule.lastId; ++nID) GetDlgItem(nID)->setVisible(bShown);
    }
}

void CMainDlg::SetMode(int nMode) {
    if (nMode == kTitleMode) m_midEnd.EnterTitle();
    if (nMode == kCreateMode) m_midEnd.EnterCreate();
    if (nMode == kPlayMode) m_midEnd.EnterPlay();
    CloseNumberPad();
    UpdateControls();
    update();
}

void CMainDlg::OnOK() {
    if (m_nMode == kPlayMode || m_nMode == kCreateMode) SetMode(kTitleMode);
}

void CMainDlg::done(int nResult) {
    KeepPlace();
    // However the program ends, the game and the unsaved board are in their files first.
    m_midEnd.KeepForExit();
    // A game may still run: it ends first, so its best time is in g_records before they are saved.
    EndGameThread();
    CDialog::done(nResult);
}

void CMainDlg::OnTitleStart() {
    m_nMode = kPlayMode;  // the boxes of missing stages already show the board
    LoadStageBank();
    SetMode(kPlayMode);
}

void CMainDlg::LoadStageBank() {
    std::string missing;
    std::string refused;
    // The bank is the window's alone (the game has its own board): no lock.
    m_unusableStages = playerfiles::LoadStages(m_stageBank);
    for (const auto& [path, error] : m_unusableStages) {
        if (error == platform::FileError::Missing)
            missing += "\n" + path;
        else
            refused += "\n" + path + "\n" + FileErrorText(error);
    }
    if (!missing.empty()) prompts::MessageBox(this, Tr(words::kStageMissing) + missing);
    if (!refused.empty()) prompts::MessageBox(this, Tr(words::kStageRefused) + refused);
}

std::string CMainDlg::StageFailureText(const std::string& strPath, platform::FileError nError) {
    if (nError == platform::FileError::Missing) return Tr(words::kStageMissing) + "\n" + strPath;
    return Tr(words::kStageRefused) + "\n" + strPath + "\n" + FileErrorText(nError);
}

void CMainDlg::OnTitleCreate() {
    SetMode(kCreateMode);
    OfferDraft();
}

void CMainDlg::OnTitleExit() {
    bool bAsked = false;
    if (!ConfirmUnkeptExit(bAsked)) return;
    CDialog::OnOK();
}

void CMainDlg::OnTitleSettings() {
    const CClockHold hold(*this);
    CSettingsDlg dialog(m_dealOptions, nullptr);
    if (dialog.DoModal() == IDOK && (dialog.GetOptions() != m_dealOptions || m_bOptionsUnsaved)) {
        m_dealOptions = dialog.GetOptions();
        m_midEnd.SetHighlights(m_dealOptions.bShadeUnits, m_dealOptions.bSameDigit);
        ApplyLanguage();
        ApplyTheme();
        SaveOptions();
    }
    update();
}

void CMainDlg::ApplyLanguage() {
    const std::string wanted =
        m_dealOptions.strLanguage.empty() ? kSourceLanguage : m_dealOptions.strLanguage;
    if (wanted != CurrentLanguage()) SetLanguage(wanted);
    // The window was built in the language of its day: nothing to do while that one stays.
    if (CurrentLanguage() == m_strShownLanguage) return;
    m_strShownLanguage = CurrentLanguage();
    // Every text on show, at once: the controls of the template, what is drawn (the board's texts, the
    // records, the title picture and an open hint are drawn from Tr on each paint), and what is set once.
    RetranslateTemplate();
    m_pPad->Retranslate();
    GetDlgItem(IDC_TITLE_PICTURE)->setAccessibleName(QTr("Window", "ぺるも"));
    GetDlgItem(IDC_TITLE_PICTURE)->update();
    SetUpMainDlgAccessibility(this);
    // The seconds in the new words, once a tick has put them in place of the template's "---".
    if (static_cast<QLabel*>(GetDlgItem(IDC_TIME))->text() != QLatin1String("---")) ShowElapsedTime();
    if (!m_strRecords.empty()) UpdateRecordsText();  // once a paint has shown them
    NotifyBoardAccessibility(this);
    update();
}

void CMainDlg::SaveOptions() {
    // Another copy of the game may hold the file for a while: the window does not wait for it.
    SFileFailure failure;
    m_bOptionsUnsaved = !playerfiles::SaveOptions(m_dealOptions, failure);
    if (m_bOptionsUnsaved)
        prompts::MessageBox(this, Tr(words::kOptionsNotSaved) + "\n" +
                                      FileFailureText(failure.strPath, failure.nError) + "\n" +
                                      Tr(words::kOptionsSavedAtExit));
}

void CMainDlg::OnSysCommand(unsigned nID) {
    if ((nID & 0xFFF0) == IDM_VERSIONINFO) {
        const CClockHold hold(*this);
        CVersionDlg dialog;
        dialog.DoModal();
    }
    // Linux windows carry their own move and close commands; nothing else arrives here.
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* event) {
    const std::string text = LoadResourceString(IDS_ABOUTBOX);
    QMenu menu(this);
    // The board's actions, each named with its key, so that the mouse alone plays a whole game.
    auto addAction = [this, &menu](const CText& text, Action action, const char* name) {
        QAction* item = menu.addAction(MenuText(text, KeyLabel(action)));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, action] { PerformAction(action); });
        return item;
    };
    if (m_nMode == kPlayMode && m_midEnd.IsRunning())
        addAction(m_midEnd.IsPaused() ? words::kMenuUnpause : words::kMenuPause, Action::Pause,
                  "pauseAction");
    if (m_midEnd.TakesInput()) {
        addAction(words::kMenuUndo, Action::Undo, "undoAction")->setEnabled(m_midEnd.GetEditor().CanUndo());
        addAction(words::kMenuRedo, Action::Redo, "redoAction")->setEnabled(m_midEnd.GetEditor().CanRedo());
        QAction* pencil = addAction(words::kMenuPencil, Action::TogglePencil, "pencilAction");
        pencil->setCheckable(true);
        pencil->setChecked(m_midEnd.IsPencilMode());
        addAction(words::kMenuHint, Action::Hint, "hintAction");
        addAction(words::kMenuCandidates, Action::FillCandidates, "candidatesAction");
    }
    if (!menu.isEmpty()) menu.addSeparator();
    if (m_nMode == kCreateMode) {
        // Each item names its key where the key works.
        QAction* examine =
            menu.addAction(m_midEnd.TakesKeys() && !m_midEnd.IsPaused()
                               ? MenuText(words::kMenuExamine, KeyLabel(WindowCommand::Examine))
                               : QTr(words::kMenuExamine));
        connect(examine, &QAction::triggered, this, [this] { OnExamine(); });
        QAction* fresh = menu.addAction(MenuText(words::kMenuNewBoard, KeyLabel(WindowCommand::NewBoard)));
        fresh->setObjectName(QStringLiteral("newBoardAction"));
        connect(fresh, &QAction::triggered, this, &CMainDlg::OnNewBoard);
        QAction* play = menu.addAction(MenuText(words::kMenuPlayBoard, KeyLabel(WindowCommand::PlayBoard)));
        play->setObjectName(QStringLiteral("playBoardAction"));
        connect(play, &QAction::triggered, this, &CMainDlg::OnPlayBoard);
    }
    if (m_nMode == kCreateMode) {
        QAction* paste = menu.addAction(MenuText(words::kMenuPaste, KeyLabel(WindowCommand::Paste)));
        paste->setObjectName(QStringLiteral("pasteAction"));
        connect(paste, &QAction::triggered, this, &CMainDlg::OnPaste);
    }
    if (m_midEnd.BoardLine()) {  // where a board is on show to copy
        QAction* copy = menu.addAction(MenuText(words::kMenuCopy, KeyLabel(WindowCommand::Copy)));
        copy->setObjectName(QStringLiteral("copyAction"));
        connect(copy, &QAction::triggered, this, [this] { OnCopy(); });
    }
    if (m_nMode == kPlayMode && m_midEnd.IsRunning()) {
        QAction* restart = menu.addAction(QTr(words::kMenuRestart));
        restart->setObjectName(QStringLiteral("restartAction"));
        connect(restart, &QAction::triggered, this, &CMainDlg::OnRestartGame);
    }
    if (m_nMode != kCreateMode && !m_midEnd.IsRunning() && m_midEnd.HasKeptGame()) {
        QAction* resume = menu.addAction(QTr(words::kMenuResume));
        resume->setObjectName(QStringLiteral("resumeAction"));
        connect(resume, &QAction::triggered, this, [this] { OfferSavedGame(false); });
    }
    QAction* print = menu.addAction(QTr(words::kMenuPrint));
    print->setObjectName(QStringLiteral("printAction"));
    connect(print, &QAction::triggered, this, &CMainDlg::OnPrint);
    QAction* history = menu.addAction(QTr(words::kMenuHistory));
    history->setObjectName(QStringLiteral("historyAction"));
    connect(history, &QAction::triggered, this, &CMainDlg::OnHistory);
    if (!text.empty()) {
        menu.addSeparator();
        QAction* version = menu.addAction(QString::fromStdString(text));
        connect(version, &QAction::triggered, this, [this] { OnSysCommand(IDM_VERSIONINFO); });
    }
    // F1 is named only where the key works: the board's key gate swallows it elsewhere.
    QAction* help =
        menu.addAction(m_midEnd.TakesKeys() ? MenuText(words::kMenuHelp, KeyLabel(WindowCommand::Help))
                                            : QTr(words::kMenuHelp));
    help->setObjectName(QStringLiteral("helpAction"));
    connect(help, &QAction::triggered, this, &CMainDlg::ShowHelp);
    menu.exec(event->globalPos());
}

void CMainDlg::InvalidateRect(bool /*bErase*/) {
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void CMainDlg::ShowMessageBox(std::shared_ptr<CMessageRequest> request) {
    {
        std::lock_guard<std::mutex> lock(m_boxLock);
        m_pendingBoxes.push_back(std::move(request));
    }
    QMetaObject::invokeMethod(this, &CMainDlg::ShowPendingBoxes, Qt::QueuedConnection);
}

void CMainDlg::ShowPendingBoxes() {
    for (;;) {
        std::shared_ptr<CMessageRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_boxLock);
            if (m_pendingBoxes.empty()) return;
            request = std::move(m_pendingBoxes.front());
            m_pendingBoxes.pop_front();
        }
        if (!request->IsAbandoned())
            prompts::MessageBox(
                this, FormatResourceString(request->GetTextId(), request->GetNumbers(), request->GetPath()));
        request->Close();
    }
}

void CMainDlg::EndGameThread() {
    {
        std::lock_guard<std::mutex> lock(m_boxLock);
        for (const auto& request : m_pendingBoxes) request->Abandon();
        m_pendingBoxes.clear();
    }
    m_game.Shutdown();
}
