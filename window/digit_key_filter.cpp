#include "window/digit_key_filter.h"

#include "window/toolkit/system_beep.h"

#include <QChar>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <utility>

namespace digitry::window {

namespace {

bool typesCharacter(const QKeyEvent& key) {
    // Qt gives Tab and Delete a text of their own, but they move the focus and delete rather
    // than type, so they are not characters for the filter.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key.text().isEmpty();
    }
}

} // namespace

DigitKeyFilter::DigitKeyFilter(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler)) {}

QString DigitKeyFilter::kept(QObject* watched, const QString& text) {
    const AtMostOneBeep oneRefusal;
    QString kept;
    for (QChar character : text) {
        handler_(watched, character);
        if (!character.isNull()) {
            kept.append(character);
        }
    }
    return kept;
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        auto& input = static_cast<QInputMethodEvent&>(*event);
        const QString committed = input.commitString();
        if (!committed.isEmpty()) {
            input.setCommitString(kept(watched, committed), input.replacementStart(),
                                  input.replacementLength());
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!typesCharacter(key)) {
        return false;
    }
    const QString typed = key.text();
    const QString accepted = kept(watched, typed);
    if (accepted == typed) {
        return false;
    }
    if (!accepted.isEmpty()) {
        // Some of the key's characters were refused: the rest go in as one insertion.
        QInputMethodEvent insertion;
        insertion.setCommitString(accepted);
        QCoreApplication::sendEvent(watched, &insertion);
    }
    return true;
}

} // namespace digitry::window
