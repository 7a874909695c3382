#pragma once

namespace digitry::window {

// Makes assistive technology announce the form as a window named by its title, not as a
// plain panel, and the credit banner as a link that can be pressed, not as plain text.
// Installs once; later calls do nothing.
void installAccessibleRoles();

} // namespace digitry::window
