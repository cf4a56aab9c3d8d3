// The choice of display system, made before the application starts.
#include "platform/display.h"

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

void chooseDisplaySystem() {
    if (isSet("QT_QPA_PLATFORM")) return;
    if (isSet("DISPLAY")) {
        // Fails only without memory: Qt then chooses as it would have.
        [[maybe_unused]] const int chosen = setenv("QT_QPA_PLATFORM", "xcb", 0);
        return;
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (isSet("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0)) {
        // Wayland alone: natively, through Qt's Wayland plugin (X11 should that be missing).
        [[maybe_unused]] const int chosen = setenv("QT_QPA_PLATFORM", "wayland;xcb", 0);
    }
}

}  // namespace platform
