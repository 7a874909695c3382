#pragma once

#include <QObject>

#include <functional>

class QChar;

namespace digitry::window {

// Hands every character typed into the watched fields to a handler before the field sees it;
// a handler that sets the character to null swallows it. Keys that type no character (arrows,
// Delete, Home, End, Tab, Shift+Insert) and text that arrives otherwise (a paste from the
// context menu) pass untouched.
class DigitKeyFilter final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(QObject* sender, QChar& key)>;

    DigitKeyFilter(Handler handler, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace digitry::window
