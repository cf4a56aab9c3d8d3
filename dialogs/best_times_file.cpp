// The best-times file: the top five of each face through the profile calls.
#include "dialogs/best_times_file.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "rules/profile_format.h"

namespace dialogs {

namespace {

// Large enough for any value of a readable file, so that the cut below counts characters.
constexpr int kWholeValue = static_cast<int>(rules::profile_format::kMaxFileBytes) + 1;

TableChange write(const std::string& iniFile, const std::string& bitmapName,
                  rules::TableUpdate update) {
    return {std::move(update.rows), platform::writeProfileKeys(bitmapName, update.writes, iniFile)};
}

// The places from the values of the face's keys, read as readProfileString and readProfileInt
// read them: a missing name is empty, a missing time 0.
rules::StoredPlaces placesFrom(const platform::CurrentValue& current) {
    namespace format = rules::profile_format;
    rules::StoredPlaces places;
    for (int place = 1; place <= rules::kPlaces; ++place) {
        rules::StoredPlace& stored = places[static_cast<size_t>(place - 1)];
        stored.name = format::cutCodePoints(current(rules::nameKey(place)).value_or(""),
                                            rules::kLongestStoredName);
        const auto time = current(rules::timeKey(place));
        stored.time = time ? format::leadingInt(*time) : 0;
    }
    return places;
}

}  // namespace

rules::StoredPlaces readStoredPlaces(const std::string& iniFile, const std::string& bitmapName) {
    // A missing key reads as empty, which gives an empty name and a time of 0 alike.
    return placesFrom([&](const std::string& key) -> std::optional<std::string> {
        return platform::readProfileString(bitmapName, key, " ", kWholeValue, iniFile);
    });
}

bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile) {
    return rules::qualifies(
        newTime, platform::readProfileInt(bitmapName, rules::timeKey(rules::kPlaces), 0, iniFile));
}

TableChange insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                           const std::string& playerName) {
    TableChange change;
    bool decided = false;
    const auto decide = [&](const platform::CurrentValue& current) {
        decided = true;
        const rules::StoredPlaces stored = placesFrom(current);
        const auto fifthTime = static_cast<int32_t>(stored[rules::kPlaces - 1].time);
        if (!rules::qualifies(newTime, fifthTime)) {
            change.beatenMeanwhile = true;
            change.rows = rules::tableOf(stored);
            return std::vector<platform::KeyWrite>{};
        }
        rules::TableUpdate update = rules::insertBestTime(stored, newTime, playerName);
        change.rows = std::move(update.rows);
        return std::move(update.writes);
    };
    change.saved = platform::changeProfileKeys(bitmapName, decide, iniFile);
    // Refused before the file was read: the rows show the table as it would have stood.
    if (!decided) {
        change.rows =
            rules::insertBestTime(readStoredPlaces(iniFile, bitmapName), newTime, playerName).rows;
    }
    return change;
}

TableChange clearBestTimes(const std::string& iniFile, const std::string& bitmapName) {
    TableChange change = write(iniFile, bitmapName, rules::clearBestTimes());
    // Refused: the table is still as the file holds it.
    if (change.saved.refused()) change.rows = rules::tableOf(readStoredPlaces(iniFile, bitmapName));
    return change;
}

}  // namespace dialogs
