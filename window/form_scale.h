#pragma once

#include <QFont>
#include <QList>
#include <QRect>

class QWidget;

namespace digitry::window {

// The layout is stored for 96 pixels per inch and a form font whose text is 20 pixels high.
inline constexpr int kStoredPixelsPerInch = 96;
inline constexpr int kStoredTextHeight = 20;

// a * b / c (c > 0) rounded to the nearest integer, halves away from zero, as layout
// scaling rounds.
int mulDiv(int a, int b, int c);

// The height of a line of text in the font.
int measuredTextHeight(const QFont& font);

// How the stored layout is scaled for the form font it opens with: every position, size and
// own font height by the font's measured text height over the stored one.
class FormScale {
public:
    explicit FormScale(int textHeight)
        : textHeight_(textHeight) {}

    // The scale of the form font: `measuredOverride` when it is above 0 (tests choose a scale
    // that way), else the font's text height measured on this screen.
    static FormScale of(const QFont& formFont, int measuredOverride);

    [[nodiscard]] int textHeight() const { return textHeight_; }
    [[nodiscard]] int operator()(int value) const;
    [[nodiscard]] QRect operator()(const QRect& rect) const;

    // Scales the geometry of every component, and the pixel height of the fonts of those that
    // keep a font of their own.
    void apply(const QList<QWidget*>& components, const QList<QWidget*>& ownFonts) const;

private:
    int textHeight_;
};

// The form font's pixel height on a screen of `logicalDpi`: the stored height scaled from the
// stored resolution.
int pixelHeightForScreen(int storedPixelHeight, int logicalDpi);

} // namespace digitry::window
