#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace digitry::window {

// The layout is stored for 96 pixels per inch and a form font whose text is 20 pixels high.
inline constexpr int kStoredPixelsPerInch = 96;
inline constexpr int kStoredTextHeight = 20;

// a * b / c (c > 0) rounded to the nearest integer, halves away from zero, as layout
// scaling rounds.
int mulDiv(int a, int b, int c);

// The form font with its pixel height scaled from the stored resolution to the screen's.
QFont fontForScreen(QFont font, int storedPixelHeight, int logicalDpi);

// The height of a line of text in the font.
int measuredTextHeight(const QFont& font);

// Scales the geometry of every component, and the pixel height of the fonts of those that keep
// a font of their own, by measured over stored text height.
void scaleComponents(const QList<QWidget*>& components, const QList<QWidget*>& ownFonts,
                     int measuredHeight);

} // namespace digitry::window
