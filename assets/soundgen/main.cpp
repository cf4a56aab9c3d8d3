// tilewarp-sounds: writes slide.wav and tada.wav into the folder given (default: here).
#include <cstdio>
#include <filesystem>
#include <string>

#include "sounds.h"
#include "wav.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    // The slide is heard after every move, so it stays well below the fanfare.
    const bool written =
        soundgen::writeWav((folder / "slide.wav").string(), soundgen::makeSlide(), 0.6) &&
        soundgen::writeWav((folder / "tada.wav").string(), soundgen::makeTada(), 0.85);
    if (!written) {
        std::fprintf(stderr, "tilewarp-sounds: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
