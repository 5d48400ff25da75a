// The yes-or-no box, with the hook that tests set.
#include "ui/Question.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/Prompts.h"
#include "ui/Translations.h"

namespace prompts {

namespace {

// Empty until a test sets it, and an empty std::function tests false, so AskYesNo then shows the
// real box.
QuestionHook g_questionHook;

}  // namespace

bool AskYesNo(QWidget* pParent, const std::string& strText, bool bDefaultYes) {
    // The hook isn't given bDefaultYes, so a test's answer can't depend on which button is the
    // default.
    if (g_questionHook) return g_questionHook(pParent, strText);
    QMessageBox box(QMessageBox::Question, QTr("Window", "ぺるも"), QString::fromStdString(strText),
                    QMessageBox::NoButton, pParent);
    QPushButton* yes = box.addButton(QTr("Window", "はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QTr("Window", "いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(bDefaultYes ? yes : no);
    // Escape and the title bar's close button count as a click on いいえ, so the comparison below
    // then answers false.
    box.setEscapeButton(no);
    FitCaption(box);
    box.exec();
    return box.clickedButton() == yes;
}

void SetQuestionHook(QuestionHook hook) {
    g_questionHook = std::move(hook);
}

}  // namespace prompts
