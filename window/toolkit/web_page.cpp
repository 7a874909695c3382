/*
 * Hands an address to the desktop; strict parsing makes a malformed one an invalid URL.
 */
#include "window/toolkit/web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace digitry::window {

void openWebPage(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace digitry::window
