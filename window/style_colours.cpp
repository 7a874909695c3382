#include "window/style_colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace digitry::window {

namespace {

class StyleColours final : public QObject {
public:
    explicit StyleColours(QWidget* component)
        : QObject(component)
        , component_(component) {
        apply();
        component->installEventFilter(this);
    }

protected:
    // A new application palette reaches the component from its window, down through the
    // components above it, as a change of its palette that keeps the roles set here.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) {
            apply();
        }
        return false;
    }

private:
    // The roles that the components above set, and this one would take from them, are set to
    // the application's colours for this kind of component; only where they differ, so that
    // the change this makes, itself a change of the palette, ends here.
    void apply() {
        const QWidget* above = component_->parentWidget();
        QPalette own = QApplication::palette(component_);
        own.setResolveMask(above != nullptr ? above->palette().resolveMask() : 0);
        if (own.resolve(component_->palette()) != component_->palette()) {
            component_->setPalette(own);
        }
    }

    QWidget* component_;
};

} // namespace

void useStyleColours(QWidget* component) {
    new StyleColours(component);
}

} // namespace digitry::window
