#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

namespace digitry::window {

// The stored layout names "MS Sans Serif", which Linux desktops lack. Their usual fallback is
// much wider and would clip the labels and rewrap the help text, so a sans face stands in for
// it, chosen by measuring the help text (chooseFormFont in form_font_choice.h).

// The sans faces that may stand in, narrow and condensed ones first, as far as they are
// installed.
QStringList standInFamilies();

// Makes `family` stand in for the stored face wherever the form names it.
void useStandInFamily(const QString& family);

// Whether the lines fit the box in the font: each line at most as wide, all of them together
// at most as high. Trailing blanks do not count, since they never make a line wrap.
bool linesFit(const QFont& font, const QStringList& lines, QSize box);

// The font at its own pixel size when the lines fit, else at the largest size at which they do.
QFont largestFitting(QFont font, const QStringList& lines, QSize box);

// Hides installed families from standInFamilies(), so that tests see the layout a machine
// without them would show; an empty list hides none.
void hideFontFamiliesForTesting(const QStringList& families);

} // namespace digitry::window
