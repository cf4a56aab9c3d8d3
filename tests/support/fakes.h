// Fakes of the services the game is handed: a screen of any size, scripted random draws,
// a sound service that records what it plays, and an executable path of the test's choice.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace testing_support {

// A screen `widthPixels` wide, with its twips per pixel across and down (the same unless the
// two are given).
class FakeScreen : public platform::ScreenMetrics {
public:
    explicit FakeScreen(int widthPixels = 1024, double twipsPerPixel = 15)
        : FakeScreen(widthPixels, twipsPerPixel, twipsPerPixel) {}
    FakeScreen(int widthPixels, double twipsPerPixelAcross, double twipsPerPixelDown)
        : widthPixels_(widthPixels), across_(twipsPerPixelAcross), down_(twipsPerPixelDown) {}
    double widthTwips() const override { return widthPixels_ * across_; }
    double twipsPerPixelX() const override { return across_; }
    double twipsPerPixelY() const override { return down_; }

private:
    int widthPixels_;
    double across_;
    double down_;
};

// Hands out the queued draws in turn; an empty queue gives 0.
class ScriptedRandom : public platform::RandomSource {
public:
    void seedFromTimeOfDay() override { ++seeds; }
    float next() override {
        if (draws.empty()) return 0.0f;
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }
    std::deque<float> draws;
    int seeds = 0;
};

// A draw that gives start index `start` (4 x 4: 0 to 14; 5 x 5: odd, 1 to 23).
float drawForStartIndex(int start, bool fourByFour);

class RecordingSound : public platform::SoundService {
public:
    void playAndWait(rules::Sound sound) override {
        const std::string file = rules::soundFileOf(sound);
        played.push_back(file);
        if (whilePlaying) whilePlaying(file);
    }
    // The files of the sounds played, in order: "slide.wav", "tada.wav".
    std::vector<std::string> played;
    // Runs while a sound "plays", e.g. to check what the player sees meanwhile.
    std::function<void(const std::string&)> whilePlaying;
};

class FakeExecutablePath : public platform::ExecutablePath {
public:
    explicit FakeExecutablePath(std::string path) : path_(std::move(path)) {}
    std::string path() const override { return path_; }

private:
    std::string path_;
};

}  // namespace testing_support
