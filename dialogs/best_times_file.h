// The best-times file: the top five of each face, read and written through the profile
// calls, with the table's rules from rules/best_times.h.
#pragma once

#include <string>

#include "platform/profile.h"
#include "rules/best_times.h"

namespace dialogs {

// Places 1 to 5 of the face's section as the file holds them; names keep at most
// rules::kLongestStoredName characters.
rules::StoredPlaces readStoredPlaces(const std::string& iniFile, const std::string& bitmapName);

// Whether the new time enters the face's top five in the file.
bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile);

// The five rows as they stand after a change of the table, and whether the file kept it. The
// change is one write of the file: it holds either the whole change or none of it.
struct TableChange {
    rules::Table rows;
    platform::WriteResult saved;
    // The new time no longer entered the five: another copy of the game recorded faster times
    // since it qualified. Nothing was written, and the rows are the file's as it stands.
    bool beatenMeanwhile = false;
};

// Inserts the new time with the player's name into the face's section, into the table as the
// file holds it at the moment of the write.
TableChange insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                           const std::string& playerName);

// Empties the face's table in the file. When the file refuses it, the rows are the table as
// the file still holds it.
TableChange clearBestTimes(const std::string& iniFile, const std::string& bitmapName);

}  // namespace dialogs
