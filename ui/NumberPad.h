// The small number pad that opens beside a cell for mouse-only play: 1 to 9 and 消す (empty), with how many
// of each digit are still to place.
#pragma once

#include <QFrame>

struct CBoardView;
class QPushButton;

class CNumberPad : public QFrame {
    Q_OBJECT
public:
    explicit CNumberPad(QWidget* pParent);

    // In pencil-mark mode the digits show the cell's marks as pressed buttons.
    void SetMarks(bool bPencilMode, unsigned wMarks);
    // Under each digit, 9 less how many of it the board shows; a digit placed nine times shows as done. Also
    // the buttons' accessible descriptions.
    void ShowDigitsLeft(const CBoardView& view);
    QPushButton* GetButton(int nDigit) const { return m_buttons[nDigit]; }  // 0 is 消す
    // The words of the pad in the current language.
    void Retranslate();

signals:
    void Chosen(int nDigit);  // 1..9, or 0 for 消す

protected:
    // The digits' counts are told to assistive technology only while the pad shows.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* m_buttons[10];
};
