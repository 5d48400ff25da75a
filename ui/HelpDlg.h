// A short help in Japanese: how to play, every key, the mouse, pencil marks, the pause and the best times.
#pragma once

#include <QDialog>

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    explicit CHelpDlg(QWidget* pParent);
    QString GetText() const;

private:
    QString m_strText;
};
