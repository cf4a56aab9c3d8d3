// The display system the game starts on, chosen from the session's environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/display.h"

namespace {

// In the four variables a null pointer means unset, while an empty string means set but empty; the
// cases use both.
struct SessionCase {
    const char* name;
    const char* display;
    const char* waylandDisplay;
    const char* sessionType;
    const char* chosenBefore;  // QT_QPA_PLATFORM as the player left it
    const char* chosen;        // nullptr: left unset, Qt's own default
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

void setOrUnset(const char* name, const char* value) {
    if (value) {
        // The 1 lets the value replace one that is already set.
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

class DisplaySystem : public ::testing::TestWithParam<SessionCase> {
protected:
    // The environment belongs to the whole process, so what a case sets would reach the tests
    // after it.
    void TearDown() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) unsetenv(name);
        // The tests themselves run on the offscreen platform.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
};

TEST_P(DisplaySystem, IsXWhereOfferedThenWayland) {
    const SessionCase c = GetParam();
    setOrUnset("DISPLAY", c.display);
    setOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
    setOrUnset("XDG_SESSION_TYPE", c.sessionType);
    setOrUnset("QT_QPA_PLATFORM", c.chosenBefore);
    // All four variables must be in place before this call, whose answer is read back from the
    // environment.
    platform::chooseDisplaySystem();
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    if (!c.chosen) {
        EXPECT_EQ(chosen, nullptr);
    } else {
        // The assertion stops the test here, since building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(std::string(chosen), c.chosen);
    }
}

// The empty DISPLAY expects the same answer as an unset one. In "wayland;xcb" Qt tries the
// platforms from left to right. The names become part of the test names, so they keep to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplaySystem,
    ::testing::Values(
        SessionCase{"x11", ":0", nullptr, "x11", nullptr, "xcb"},
        SessionCase{"wayland_with_xwayland", ":1", "wayland-0", "wayland", nullptr, "xcb"},
        SessionCase{"wayland_alone", nullptr, "wayland-0", "wayland", nullptr, "wayland;xcb"},
        SessionCase{"wayland_socket_alone", nullptr, "wayland-1", nullptr, nullptr, "wayland;xcb"},
        SessionCase{"wayland_session_default_socket", "", nullptr, "wayland", nullptr,
                    "wayland;xcb"},
        SessionCase{"players_choice_kept", ":0", nullptr, nullptr, "wayland", "wayland"},
        SessionCase{"nothing_at_all", nullptr, nullptr, "tty", nullptr, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
