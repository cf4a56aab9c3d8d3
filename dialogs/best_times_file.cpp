// The best-times file: the top five of each face through the profile calls.
#include "dialogs/best_times_file.h"

#include "rules/profile_format.h"

namespace dialogs {

namespace {

// Large enough for any value of a readable file, so that the cut below counts characters.
constexpr int kWholeValue = static_cast<int>(rules::profile_format::kMaxFileBytes) + 1;

TableChange write(const std::string& iniFile, const std::string& bitmapName,
                  rules::TableUpdate update) {
    return {std::move(update.rows), platform::writeProfileKeys(bitmapName, update.writes, iniFile)};
}

}  // namespace

rules::StoredPlaces readStoredPlaces(const std::string& iniFile, const std::string& bitmapName) {
    rules::StoredPlaces places;
    for (int place = 1; place <= rules::kPlaces; ++place) {
        rules::StoredPlace& stored = places[static_cast<size_t>(place - 1)];
        stored.name = rules::profile_format::cutCodePoints(
            platform::readProfileString(bitmapName, rules::nameKey(place), " ", kWholeValue,
                                        iniFile),
            rules::kLongestStoredName);
        stored.time = platform::readProfileInt(bitmapName, rules::timeKey(place), 0, iniFile);
    }
    return places;
}

bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile) {
    return rules::qualifies(
        newTime, platform::readProfileInt(bitmapName, rules::timeKey(rules::kPlaces), 0, iniFile));
}

TableChange insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                           const std::string& playerName) {
    return write(iniFile, bitmapName,
                 rules::insertBestTime(readStoredPlaces(iniFile, bitmapName), newTime, playerName));
}

TableChange clearBestTimes(const std::string& iniFile, const std::string& bitmapName) {
    return write(iniFile, bitmapName, rules::clearBestTimes());
}

}  // namespace dialogs
