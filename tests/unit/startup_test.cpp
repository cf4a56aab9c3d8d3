// Start-up: the window, its controls and the solved board the player sees first.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board/geometry.h"
#include "dialogs/notice_bars.h"
#include "support/game_fixture.h"
#include "support/screenshots.h"

using testing_support::GameFixture;

namespace {

struct ScreenCase {
    int widthPixels;
    double twipsPerPixel;
    int16_t mainLeft;
};

class StartupOnScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(StartupOnScreen, PlacesTheWindowAtTheTopLeftOfCentre) {
    const ScreenCase screen = GetParam();
    GameFixture game(screen.widthPixels, screen.twipsPerPixel);
    game.start();
    const int tpp = static_cast<int>(screen.twipsPerPixel);
    EXPECT_EQ(game.state.MainLeft, screen.mainLeft);
    EXPECT_EQ(game.form->leftTwips(), screen.mainLeft);
    EXPECT_EQ(game.form->topTwips(), 0);
    EXPECT_EQ(game.form->outerWidthTwips(), 406 * tpp);
    EXPECT_EQ(game.form->outerHeightTwips(), 470 * tpp);
    EXPECT_EQ(game.form->frameGeometry().size(), QSize(406, 470));
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupOnScreen,
                         ::testing::Values(ScreenCase{640, 15, 1800}, ScreenCase{800, 15, 3000},
                                           ScreenCase{1024, 15, 4680}, ScreenCase{640, 12, 1440},
                                           ScreenCase{1024, 12, 3744}),
                         [](const auto& test) {
                             return std::to_string(test.param.widthPixels) + "px_at_" +
                                    std::to_string(static_cast<int>(test.param.twipsPerPixel));
                         });

TEST(Startup, ShowsTheNoticeOverTheSolvedBoardThenScrambles) {
    GameFixture game;
    std::vector<std::pair<int, int>> underNotice;
    game.driver.onShow<dialogs::Form2>([&](dialogs::Form2& notice) {
        for (int k = 0; k < 15; ++k) underNotice.push_back({game.tileAt(k % 4, k / 4), k});
        testing_support::saveScreenshot(testing_support::grabWindows({game.form.get(), &notice}),
                                        "startup-solution-notice");
        testing_support::clickWidget(notice.okButton());
    });
    game.random.draws.push_back(testing_support::drawForStartIndex(0, true));
    game.form->showModeless();
    for (auto [tile, cell] : underNotice) EXPECT_EQ(tile, cell);
    // Start index 0: tile 0 on (100, 200) pixels.
    EXPECT_EQ(game.form->tile(0).left(), 1500);
    EXPECT_EQ(game.form->tile(0).top(), 3000);
    testing_support::saveScreenshot(testing_support::grabWindows({game.form.get()}),
                                    "startup-scrambled");
}

}  // namespace
