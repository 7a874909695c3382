/*
 * Gives two widget classes accessible interfaces of their own. Qt calls the installed factory with
 * a class name and an object; the factory matches the name against the two meta-objects and
 * returns a new interface or null. The label's interface reads its text from the label and passes
 * a press on as the label's clicked signal.
 */
#include "window/accessible_roles.h"

#include "window/clickable_label.h"
#include "window/tform1.h"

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
        // A name the base class finds, such as one set with setAccessibleName, wins over the
        // label's own text.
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

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        return new LinkAccessible(static_cast<ClickableLabel*>(object));
    }
    // A plain QWidget is a panel ("filler") to screen readers; the form is the window, and
    // QAccessibleWidget names a window by its title.
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    // Null lets Qt go on to other factories and then to the name of the object's base class.
    return nullptr;
}

} // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace digitry::window
