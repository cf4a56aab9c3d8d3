// A sound's file is read whole up to its size limit, and not at all beyond it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/sound_file.h"
#include "support/scratch.h"

namespace {

// A file of the size, without the disk space: all of it a hole that reads as zeros.
std::string fileOfSize(const std::string& folder, const std::string& name, off_t bytes) {
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, bytes), 0);
    ::close(fd);
    return path;
}

TEST(SoundFile, IsReadWholeAtItsLargestSizeAndNotAByteBeyond) {
    const off_t largest = platform::kLargestSoundFileBytes;
    ASSERT_EQ(largest, 64 * 1024 * 1024) << "README promises 64 MiB";
    const std::string folder = testing_support::scratchFolder("sound-file");
    const auto atTheLimit = platform::soundFileBytes(fileOfSize(folder, "largest.wav", largest));
    ASSERT_TRUE(atTheLimit.has_value());
    EXPECT_EQ(atTheLimit->size(), static_cast<size_t>(largest));
    EXPECT_FALSE(
        platform::soundFileBytes(fileOfSize(folder, "larger.wav", largest + 1)).has_value());
}

}  // namespace
