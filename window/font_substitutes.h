#pragma once

namespace digitry::window {

// The stored layout names "MS Sans Serif", which Linux desktops lack. Their usual fallback is
// much wider and would clip the labels and rewrap the help text, so a condensed face of the
// same height stands in for it where one is installed.
void substituteMissingWindowsFonts();

} // namespace digitry::window
