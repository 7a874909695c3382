#pragma once

#include <functional>

namespace digitry::window {

// Sounds the system's default beep, or whatever a test put in its place.
void beep();

// Replaces the beep (an empty function restores the real one); tests count beeps with it
// instead of listening for a speaker.
void setBeepForTesting(std::function<void()> replacement);

} // namespace digitry::window
