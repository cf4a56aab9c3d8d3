// The best-times file: the top five of each face through the profile calls.
#include "dialogs/best_times_file.h"

#include "platform/profile.h"

namespace dialogs {

namespace {

// A name comes back with at most 126 bytes.
constexpr int kNameBufferSize = 127;

void write(const std::string& iniFile, const std::string& bitmapName,
           const rules::TableUpdate& update) {
    for (const rules::KeyWrite& write : update.writes)
        platform::writePrivateProfileString(bitmapName, write.key, write.value, iniFile);
}

}  // namespace

rules::StoredPlaces readStoredPlaces(const std::string& iniFile, const std::string& bitmapName) {
    rules::StoredPlaces places;
    for (int place = 1; place <= rules::kPlaces; ++place) {
        rules::StoredPlace& stored = places[static_cast<size_t>(place - 1)];
        stored.name = platform::getPrivateProfileString(bitmapName, rules::nameKey(place), " ",
                                                        kNameBufferSize, iniFile);
        stored.time = platform::getPrivateProfileInt(bitmapName, rules::timeKey(place), 0, iniFile);
    }
    return places;
}

bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile) {
    return rules::qualifies(newTime, platform::getPrivateProfileInt(
                                         bitmapName, rules::timeKey(rules::kPlaces), 0, iniFile));
}

rules::Table insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                            const std::string& playerName) {
    const rules::TableUpdate update =
        rules::insertBestTime(readStoredPlaces(iniFile, bitmapName), newTime, playerName);
    write(iniFile, bitmapName, update);
    return update.rows;
}

rules::Table clearBestTimes(const std::string& iniFile, const std::string& bitmapName) {
    const rules::TableUpdate update = rules::clearBestTimes();
    write(iniFile, bitmapName, update);
    return update.rows;
}

}  // namespace dialogs
