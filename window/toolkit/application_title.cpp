#include "window/toolkit/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace digitry::window {

QString applicationTitleFromPath(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype period = name.indexOf(QLatin1Char('.'));
    if (period >= 0) {
        name.truncate(period);
    }
    // Program files are lower case here, where the title rule was made for capitalised ones;
    // raising the first character gives "Digitry" for "digitry", as the window reads.
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString applicationTitle() {
    return applicationTitleFromPath(QCoreApplication::applicationFilePath());
}

} // namespace digitry::window
