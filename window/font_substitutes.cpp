#include "window/font_substitutes.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace digitry::window {

namespace {

QStringList& hiddenFamilies() {
    static QStringList hidden;
    return hidden;
}

// The height of the lines as a plain text box lays them out, one line each. Not lineSpacing()
// times their number: a face with a negative leading (the Type 1 copies of the URW faces) has a
// lineSpacing() shorter than its ascent and descent, which a laid-out line never is, and a
// laid-out line's fractional height is rounded up.
qreal laidOutHeight(const QFont& font, const QStringList& lines) {
    QTextDocument document;
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(lines.join(u'\n'));
    qreal height = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        height += document.documentLayout()->blockBoundingRect(block).height();
    }
    return height;
}

} // namespace

QStringList standInFamilies() {
    // Narrow and condensed faces first, then the common sans faces of Linux desktops, then
    // whatever the desktop calls its sans face.
    const QStringList preferred = {
        QStringLiteral("Liberation Sans Narrow"),
        QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("Nimbus Sans Narrow"),
        QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Noto Sans"),
        QStringLiteral("FreeSans"),
    };
    QStringList families;
    for (const QString& family : preferred) {
        if (QFontDatabase::hasFamily(family) && !hiddenFamilies().contains(family)) {
            families << family;
        }
    }
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!families.contains(system) && !hiddenFamilies().contains(system)) {
        families << system;
    }
    return families;
}

void useStandInFamily(const QString& family) {
    const QString stored = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(stored)) {
        return;
    }
    QStringList families = standInFamilies();
    families.removeAll(family);
    families.prepend(family);
    QFont::removeSubstitutions(stored);
    QFont::insertSubstitutions(stored, families);
}

bool linesFit(const QFont& font, const QStringList& lines, QSize box) {
    const QFontMetrics metrics(font);
    if (laidOutHeight(font, lines) > box.height()) {
        return false;
    }
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        QString shown = line;
        while (shown.endsWith(u' ')) {
            shown.chop(1);
        }
        return metrics.horizontalAdvance(shown) <= box.width();
    });
}

QFont largestFitting(QFont font, const QStringList& lines, QSize box) {
    while (font.pixelSize() > 1 && !linesFit(font, lines, box)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void hideFontFamiliesForTesting(const QStringList& families) {
    hiddenFamilies() = families;
}

} // namespace digitry::window
