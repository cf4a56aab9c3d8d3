// The board's geometry: the screen-derived values of start-up and the best-times path.
#include "rules/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rules {

namespace {

// Works out the start-up scale, the window's left edge and the path of the best-times file. The
// two screen values are rounded here and clamped before they are narrowed, so the cast to 16 bits
// cannot change them.
long roundHalfEven(double value) { return std::lrint(value); }  // the default rounding mode

}  // namespace

int16_t roundTwipsPerPixel(double twipsPerPixel) {
    return static_cast<int16_t>(std::clamp<long>(roundHalfEven(twipsPerPixel), 1, 69));
}

int16_t mainWindowLeft(double screenWidthTwips, double twipsPerPixelX) {
    // A screen 28800 twips wide at 15 twips per pixel gives 14400 - 3000 = 11400.
    const long left = roundHalfEven(screenWidthTwips / 2) - roundHalfEven(200 * twipsPerPixelX);
    return static_cast<int16_t>(std::clamp<long>(left, 0, std::numeric_limits<int16_t>::max()));
}

namespace {

bool endsInThreeLetterExtension(const std::string& path) {
    if (path.size() < 4 || path[path.size() - 4] != '.') return false;
    // In "a.b/c" the fourth character from the end is a dot, but it belongs to a folder; the slash
    // after it rules it out.
    return std::none_of(path.end() - 3, path.end(), [](char c) { return c == '/' || c == '.'; });
}

std::string withIniExtension(const std::string& path) {
    if (endsInThreeLetterExtension(path)) return path.substr(0, path.size() - 3) + "INI";
    return path + ".INI";
}

}  // namespace

std::string bestTimesPath(const std::string& executablePath, bool executableFolderWritable,
                          const std::string& dataFolder) {
    const std::string beside = withIniExtension(executablePath);
    if (executableFolderWritable) return beside;
    if (dataFolder.empty()) return {};
    const size_t slash = beside.rfind('/');
    const std::string fileName = slash == std::string::npos ? beside : beside.substr(slash + 1);
    return dataFolder + "/" + fileName;
}

}  // namespace rules
