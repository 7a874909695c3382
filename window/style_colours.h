#pragma once

class QWidget;

namespace digitry::window {

// Gives a component the style's own colours where the component it stands on sets colours of
// its own for what it paints behind it: the form's client area sets its window colour, which
// every component on it would take too, and the list's frame and scroll bars paint with it
// (teal outlines under Fusion, a cyan groove under Adwaita, a cyan dither under Windows).
// Follows the application's palette when it changes, as a desktop's theme does.
void useStyleColours(QWidget* component);

} // namespace digitry::window
