#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QChar;

namespace digitry::window {

// Hands every character typed into the watched fields to a handler before the field sees it;
// a handler that sets the character to null swallows it. That holds for each character of a
// key whose text has several, and of text an input method commits (dead keys, compose, an
// input method): the characters the handler keeps go in, with one beep at most for the rest.
// Keys that type no character (arrows, Delete, Home, End, Tab, Shift+Insert) and text that
// arrives otherwise (a paste from the context menu) pass untouched.
class DigitKeyFilter final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(QObject* sender, QChar& key)>;

    DigitKeyFilter(Handler handler, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The characters of `text` that the handler lets through.
    QString kept(QObject* watched, const QString& text);

    Handler handler_;
};

} // namespace digitry::window
