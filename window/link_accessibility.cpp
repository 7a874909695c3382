/*
 * Gives Qt's accessibility layer a link interface for ClickableLabel widgets. Once installed, the
 * factory builds an interface that takes its name from the label and turns a press into the
 * label's clicked signal, so handlers connected to that signal run.
 */
#include "window/link_accessibility.h"

#include "window/clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace digitry::window {

namespace {

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(ClickableLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // A name set explicitly on the widget wins; the caption stands in only when there is none.
        if (kind == QAccessible::Name && text.isEmpty()) {
            return banner()->text();
        }
        return text;
    }
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit banner()->clicked();
        }
    }

private:
    [[nodiscard]] ClickableLabel* banner() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* linkFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new LinkAccessible(static_cast<ClickableLabel*>(object));
    }
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

void installLinkAccessibility() {
    // The static's initialiser runs once, so repeated calls register one factory.
    static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    (void)installed;
}

} // namespace digitry::window
