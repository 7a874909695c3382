#pragma once

#include <QWidget>

namespace digitry::window {

// The scrolled client area of the form. It never gets smaller than the extent of its fixed
// components, so a smaller window scrolls them all together, and it keeps the banner along its
// bottom edge at its full width. It paints the form's colour itself: a style may turn off the
// background fill of what a frameless scroll area holds (the Adwaita styles do, in polish),
// which would leave the style's own window colour behind the captions and the banner.
class AutoScrollClient final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The banner keeps its height; the extent is worked out from every other child.
    void setBanner(QWidget* banner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBanner();

    QWidget* banner_ = nullptr;
};

} // namespace digitry::window
