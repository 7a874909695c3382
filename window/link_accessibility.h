#pragma once

namespace digitry::window {

// Makes assistive technology announce the credit banner as a link that can be pressed, not as
// plain text. Installs once; later calls do nothing.
void installLinkAccessibility();

} // namespace digitry::window
