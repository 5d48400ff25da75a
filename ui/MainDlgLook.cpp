// How the window looks beyond its layout: the theme of its board, and its size and place kept between runs.
#include <QApplication>
#include <QScreen>

#include "ui/MainDlg.h"
#include "ui/Resources.h"
#include "ui/WindowPlace.h"

void CMainDlg::ApplyTheme() {
    if (m_bApplyingTheme) return;  // the palette it sets comes back to it as a change
    m_bApplyingTheme = true;
    const bool bDesktopDark = IsDarkPalette(QApplication::palette());
    const Theme theme = m_dealOptions.theme;
    const bool bDark = theme == Theme::Dark || (theme == Theme::System && bDesktopDark);
    m_pColours = bDark ? &DarkColours() : &LightColours();
    // A dark board on a light desktop would sit in a light window: the window turns dark with it. Otherwise
    // the window keeps the desktop's palette, as it always did.
    const bool bOwnPalette = bDark && !bDesktopDark;
    if (bOwnPalette || m_bOwnPalette) {
        const QPalette palette = bOwnPalette ? DarkWindowPalette() : QPalette();  // none: the desktop's
        setPalette(palette);
        // A control with a style sheet of its own keeps the palette it was polished with: it is told anew.
        for (QWidget* child : findChildren<QWidget*>())
            if (!child->styleSheet().isEmpty()) child->setPalette(palette);
    }
    m_bOwnPalette = bOwnPalette;
    SetTitleColours(GetDlgItem(IDC_TITLE_PICTURE), *m_pColours);
    update();
    m_bApplyingTheme = false;
}

void CMainDlg::RestorePlace() {
    if (const std::optional<WindowPlace> kept = playerfiles::GetWindowPlace()) {
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        setGeometry(PlaceWithinScreens(QRect(kept->left, kept->top, kept->width, kept->height), minimumSize(),
                                       screens));
    }
}

void CMainDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    // Where it first shows, after a dialog without a kept place was centred on its screen.
    if (m_rcOpened.isNull()) m_rcOpened = geometry();
}

void CMainDlg::KeepPlace() {
    // Kept once the player moved or resized the window: a window that stayed where it opened changes no file.
    const QRect place = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    if (m_rcOpened.isNull() || place == m_rcOpened || place.isEmpty()) return;
    playerfiles::KeepWindowPlace(WindowPlace{place.left(), place.top(), place.width(), place.height()});
}
