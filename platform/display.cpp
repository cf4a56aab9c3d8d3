// The choice of display system, made before the application starts.
#include "platform/display.h"

#include <cstdlib>

namespace platform {

void preferX11WhereOffered() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    if ((chosen && *chosen) || !x11 || !*x11) return;
    setenv("QT_QPA_PLATFORM", "xcb", 0);
}

}  // namespace platform
