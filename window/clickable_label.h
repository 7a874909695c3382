#pragma once

#include <QLabel>

namespace digitry::window {

// A label that reports a click of the left mouse button, for the credit banner.
class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace digitry::window
