#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/WindowPlacement.h"

namespace tutor {
namespace {

// The main window's client area and the promotion window's, in pixels.
constexpr QSize kMain(921, 653);
constexpr QSize kPromo(441, 526);
// openbox's frame at scale 1: left, top, right, bottom.
constexpr QMargins kOpenbox(1, 20, 1, 5);

struct PlacementCase {
    const char* name;
    QSize client;
    QMargins frame;
    QRect freeArea;
    QPoint frameAt;  // the frame's top-left corner
};

const PlacementCase kCases[] = {
    {"CentredAsBeforeWhereWindowAndFrameFit", kMain, kOpenbox, {0, 0, 1024, 768}, {51, 57}},
    {"CentredInAFreeAreaAwayFromTheOrigin", kMain, kOpenbox, {1280, 30, 1280, 994}, {1459, 200}},
    // Centred, the frame's bottom edge would end 2 pixels below the area.
    {"PulledUpSoTheFrameEndsInside", kPromo, kFrameAllowance, {0, 0, 640, 600}, {99, 34}},
    // 1366 x 768 at scale 1.25: centred across, the title bar at the top.
    {"TallerThanTheAreaStartsAtItsTop", kMain, kOpenbox, {0, 0, 1093, 614}, {86, 0}},
    {"LargerBothWaysStartsAtItsCorner", kMain, kOpenbox, {1280, 0, 640, 512}, {1280, 0}},
    // The client area alone would fit centred, 9 pixels below the top.
    {"FrameThatNoLongerFitsPutsTheTitleBarFirst", {600, 500}, kFrameAllowance, {0, 0, 800, 520},
     {99, 0}},
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class OpeningFramePosition : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(OpeningFramePosition, PutsTheFramesCornerWhereItsTitleBarCanBeReached) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(openingFramePosition(c.client, c.frame, c.freeArea), c.frameAt);
}

INSTANTIATE_TEST_SUITE_P(Windows, OpeningFramePosition, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tutor
