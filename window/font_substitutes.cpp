#include "window/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace digitry::window {

void substituteMissingWindowsFonts() {
    const QString windowsFamily = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(windowsFamily) || !QFont::substitutes(windowsFamily).isEmpty()) {
        return;
    }
    QFont::insertSubstitutions(windowsFamily, {QStringLiteral("DejaVu Sans Condensed"),
                                               QStringLiteral("Liberation Sans Narrow"),
                                               QStringLiteral("DejaVu Sans")});
}

} // namespace digitry::window
