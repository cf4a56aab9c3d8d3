// The best-times file: the top five of each face, read and written through the profile
// calls, with the table's rules from rules/best_times.h.
#pragma once

#include <string>

#include "rules/best_times.h"

namespace dialogs {

// Places 1 to 5 of the face's section as the file holds them.
rules::StoredPlaces readStoredPlaces(const std::string& iniFile, const std::string& bitmapName);

// Whether the new time enters the face's top five in the file.
bool qualifies(int newTime, const std::string& bitmapName, const std::string& iniFile);

// Inserts the new time with the player's name into the face's section and gives the five rows
// as they stand after it. A failed write is not reported: the window still shows the rows.
rules::Table insertBestTime(const std::string& iniFile, const std::string& bitmapName, int newTime,
                            const std::string& playerName);

// Empties the face's table in the file and gives the emptied rows.
rules::Table clearBestTimes(const std::string& iniFile, const std::string& bitmapName);

}  // namespace dialogs
