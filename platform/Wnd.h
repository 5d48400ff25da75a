// The window that owns a worker thread, as the worker sees it: it can be asked to repaint and to show a box.
#pragma once

#include <memory>

#include "platform/MessageRequest.h"

class CWnd {
public:
    virtual ~CWnd() = default;

    // Any thread; never blocks. The window repaints its whole client area soon after.
    virtual void InvalidateRect(bool bErase) = 0;

    // Any thread; never blocks. The window shows the text in a modal box with an OK button and closes the
    // request when the user closes the box. A request abandoned before it is shown is not shown.
    virtual void ShowMessageBox(std::shared_ptr<CMessageRequest> request) = 0;
};
