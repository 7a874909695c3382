#pragma once

#include <functional>

namespace digitry::window {

// Sounds the system's default beep, or whatever a test put in its place.
void beep();

// While one lives, beep() sounds at most once: a key that types several refused characters, or
// an input method's commit, is one refusal and gets one beep.
class AtMostOneBeep {
public:
    AtMostOneBeep();
    ~AtMostOneBeep();
    AtMostOneBeep(const AtMostOneBeep&) = delete;
    AtMostOneBeep& operator=(const AtMostOneBeep&) = delete;
};

// Replaces the beep (an empty function restores the real one); tests count beeps with it
// instead of listening for a speaker.
void setBeepForTesting(std::function<void()> replacement);

} // namespace digitry::window
