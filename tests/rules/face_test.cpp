// The faces' names: what the game calls each face, and the best-times section of its table.
#include <gtest/gtest.h>

#include <string>

#include "rules/face.h"

using namespace rules;

namespace {

TEST(Face, IsNamedAsItsBestTimesSectionAndDrawnFromTextOrPicture) {
    const struct {
        Face face;
        const char* name;
        bool picture;
    } cases[] = {
        {Face::Numbers, "Numbers", false},
        {Face::Letters, "Letters", false},
        {Face::Bolts, "Bolts", true},
        {Face::Santa, "Santa", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(faceName(c.face)), c.name);
        EXPECT_EQ(isPictureFace(c.face), c.picture) << c.name;
    }
}

}  // namespace
