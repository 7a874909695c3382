#pragma once

class QLineEdit;

namespace digitry::window {

// Gives a field whose key filter refuses every control character its standard context menu
// without the shortcuts that menu names (where the desktop shows shortcuts in menus): each is
// Ctrl and a letter, Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A, which types a control character
// that the filter refuses with a beep. The actions stay, and work from the menu.
void offerMenuWithoutShortcuts(QLineEdit* field);

} // namespace digitry::window
