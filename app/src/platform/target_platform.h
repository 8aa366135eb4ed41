#pragma once
// The platform the program was built for. Texts that name the drawing device or the system follow it;
// screens take it as a parameter so every platform's words can be checked on any build machine.

#include <QString>

#include "app/src/commands/key_chord.h"

namespace quorvel {

// linuxOS rather than linux: GNU language modes predefine "linux" as a macro.
enum class TargetPlatform { android, fuchsia, iOS, linuxOS, macOS, windows };

// The platform of this build (Linux and any unknown system count as linuxOS).
TargetPlatform currentTargetPlatform();

// Whether the platform is a desktop system (macOS, Linux, Windows), where the desktop shell's menu bar,
// drops and dialogs are on and the editor may take its desktop layout; off on iPad and phones.
bool desktopShellActiveOn(TargetPlatform platform);

// How key captions are written on the platform: Apple's symbols on macOS and iPadOS, the names of the keys
// ("Ctrl+Shift+Z") elsewhere.
KeyNotation keyNotationOf(TargetPlatform platform);

// "Android", "Fuchsia", "iPadOS", "Linux", "macOS", "Windows": the name shown in version lines.
QString platformName(TargetPlatform platform);

}  // namespace quorvel
