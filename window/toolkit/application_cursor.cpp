/*
 * Works on Qt's stack of override cursors: each set pushes one and each restore pops the top, so
 * calls must pair and nest.
 */
#include "window/toolkit/application_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace digitry::window {

void showBusyCursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restorePreviousCursor() {
    QGuiApplication::restoreOverrideCursor();
}

DefaultCursorScope::DefaultCursorScope() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

DefaultCursorScope::~DefaultCursorScope() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace digitry::window
