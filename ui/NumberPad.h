// The small number pad that opens beside a cell for mouse-only play: 1 to 9 and 消す (empty).
#pragma once

#include <QFrame>

class QPushButton;

class CNumberPad : public QFrame {
    Q_OBJECT
public:
    explicit CNumberPad(QWidget* pParent);

    // In pencil-mark mode the digits show the cell's marks as pressed buttons.
    void SetMarks(bool bPencilMode, unsigned wMarks);
    QPushButton* GetButton(int nDigit) const { return m_buttons[nDigit]; }  // 0 is 消す

signals:
    void Chosen(int nDigit);  // 1..9, or 0 for 消す

private:
    QPushButton* m_buttons[10];
};
