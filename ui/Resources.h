// The program's pictures, drawn by the program itself: the title picture and the icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// 600 x 200: ぺるも in large blue letters with a grey shadow on white.
const QPixmap& TitleBitmap();
// A control showing the title picture, 600 x 200 pixels at its template size.
class QLabel;
class QWidget;
QLabel* CreateTitlePicture(QWidget* pParent);
// The title picture drawn in a theme's colours from now on (the light ones until told).
struct CBoardColours;
void SetTitleColours(QWidget* pPicture, const CBoardColours& colours);
// 32 x 32 and 16 x 16.
const QIcon& ProgramIcon();
// The program icon drawn at size x size pixels.
QPixmap DrawIcon(int size);
// The Japanese faces the program names, mapped onto the faces installed here.
void RegisterFontSubstitutes();
