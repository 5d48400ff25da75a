// Yes-or-no questions to the user, through one seam that tests can answer in advance.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace prompts {

// A modal box with はい and いいえ; いいえ is the default, so Enter and Escape both answer no. With
// bDefaultYes, はい is the default and Enter answers yes; Escape still answers no.
bool AskYesNo(QWidget* pParent, const std::string& strText, bool bDefaultYes = false);

using QuestionHook = std::function<bool(QWidget*, const std::string&)>;
// Tests: answer the questions; an empty function brings back the real box.
void SetQuestionHook(QuestionHook hook);

}  // namespace prompts
