#pragma once

#include "window/form_scale.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace digitry::window {

// A label of the form and the field it names, where the stored layout puts them.
struct LabelPlace {
    QString caption;
    int left = 0;      // the label's left edge
    int fieldLeft = 0; // its field's left edge
};

// What the form font must keep whole, in stored pixels.
struct FormTexts {
    QFont formFont;           // as stored, family and all
    int formPixelHeight = 0;  // its stored pixel height
    int logicalDpi = 0;       // of the screen the form opens on
    int measuredOverride = 0; // above 0: the text height to scale by, whatever the font
    QStringList helpLines;    // the help text, line by line
    int helpPixelHeight = 0;  // the help text's own stored pixel height
    QSize helpBox;            // the help text's box
    QSize helpBoxChrome;      // what the box's frame and margins take of it
    QList<LabelPlace> labels;
};

// The form font chosen and the scale it gives the layout.
struct FormFontChoice {
    QString family;
    QFont formFont;
    QFont labelFont; // the form font, or smaller where a caption would crowd its field
    FormScale scale;
};

// A label keeps at least this gap, in stored pixels, to its field: the form's own margin.
inline constexpr int kLabelGap = 8;

// The face that stands in for the stored one, and the form font's size in it. Each face in the
// order of standInFamilies() is set at the stored size, or smaller where its lines are taller
// than the stored face's, so that the form never grows past its window; the first face in
// which the help text then keeps each line on one line inside its box is taken, else the first
// face (the help text then shrinks until it fits). The labels take the form font, made smaller
// where a caption would come closer than kLabelGap to its field.
FormFontChoice chooseFormFont(const FormTexts& texts);

} // namespace digitry::window
