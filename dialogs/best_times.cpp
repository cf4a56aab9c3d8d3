// The rules of the best-times table: every read and write goes through the profile calls.
#include "dialogs/best_times.h"

#include <cstdint>
#include <utility>

#include "board/clock.h"
#include "platform/profile.h"

namespace dialogs {

namespace {

constexpr int kLongestTime = 32767;
// A name comes back with at most 126 bytes.
constexpr int kNameBufferSize = 127;

std::string nameKey(int place) {
    return "Name" + std::to_string(place);
}
std::string timeKey(int place) {
    return std::to_string(place);
}

struct Entry {
    long long time;
    std::string name;
};

Entry readPlace(const std::string& iniFile, const std::string& section, int place) {
    std::string name =
        platform::getPrivateProfileString(section, nameKey(place), " ", kNameBufferSize, iniFile);
    return {platform::getPrivateProfileInt(section, timeKey(place), 0, iniFile), std::move(name)};
}

// The time key is written before the name key. A failed write is not reported: the window
// still shows the new table, and the file keeps its old content.
void writePlace(const std::string& iniFile, const std::string& section, int place,
                const Entry& entry) {
    platform::writePrivateProfileString(section, timeKey(place), std::to_string(entry.time),
                                        iniFile);
    platform::writePrivateProfileString(section, nameKey(place), entry.name, iniFile);
}

}  // namespace

std::optional<int> solvingSeconds(const std::string& minutesText, const std::string& secondsText) {
    const auto minutes = board::parseInt16(minutesText);
    const auto seconds = board::parseInt16(secondsText);
    if (!minutes || !seconds || *minutes < 0 || *seconds < 0)
        return std::nullopt;
    const long total = *minutes * 60L + *seconds;
    if (total > kLongestTime)
        return std::nullopt;
    return static_cast<int>(total);
}

bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile) {
    const int32_t fifth = platform::getPrivateProfileInt(bitmapName, timeKey(5), 0, iniFile);
    return fifth == 0 || newTime < fifth;
}

Table insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                     const std::string& playerName) {
    Table rows{};
    Entry carried{newTime, playerName};
    for (int place = 4; place >= 1; --place) {
        Entry here = readPlace(iniFile, bitmapName, place);
        TableRow& row = rows[static_cast<size_t>(place)];
        if (carried.time < here.time || here.time == 0) {
            // This place moves down past the carried entry.
            if (here.time > 0) {
                writePlace(iniFile, bitmapName, place + 1, here);
                row.name = here.name;
            }
            row.time = here.time == 0 ? " " : timeText(here.time);
        } else {
            // The carried entry settles below this place, which is carried on upwards.
            writePlace(iniFile, bitmapName, place + 1, carried);
            row = {carried.name, timeText(carried.time)};
            carried = std::move(here);
        }
    }
    writePlace(iniFile, bitmapName, 1, carried);
    rows[0] = {carried.name, timeText(carried.time)};
    return rows;
}

Table clearBestTimes(const std::string& iniFile, const std::string& bitmapName) {
    Table rows{};
    for (int place = 1; place <= 5; ++place) {
        platform::writePrivateProfileString(bitmapName, nameKey(place), " ", iniFile);
        platform::writePrivateProfileString(bitmapName, timeKey(place), " ", iniFile);
        rows[static_cast<size_t>(place - 1)] = {" ", " "};
    }
    return rows;
}

std::string timeText(long long seconds) {
    const long long minutes = seconds >= 60 ? seconds / 60 : 0;
    return std::to_string(minutes) + "   " + std::to_string(seconds - minutes * 60);
}

}  // namespace dialogs
