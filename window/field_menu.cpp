#include "window/field_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace digitry::window {

void offerMenuWithoutShortcuts(QLineEdit* field) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field](const QPoint& position) {
                         // As the field's own menu is shown: open while the field goes on,
                         // and gone once closed.
                         QMenu* menu = field->createStandardContextMenu();
                         for (QAction* action : menu->actions()) {
                             // The menu names a shortcut after a tab.
                             action->setText(action->text().section(u'\t', 0, 0));
                         }
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->popup(field->mapToGlobal(position));
                     });
}

} // namespace digitry::window
