// How the window looks beyond its layout: the theme of its board.
#include <QApplication>

#include "ui/MainDlg.h"
#include "ui/Resources.h"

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
