#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include "platform/CardRenderer.h"
#include "support/CardInk.h"
#include "support/PixelMeasures.h"

namespace tutor {
namespace {

// A hand window lays each card a fifth of a card's width right of the one
// before: all that a covered card shows is a strip this wide at its left.
const int kStrip = static_cast<int>(std::lround(CardRenderer::kCardWidth / 5.0));

const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

int cardOf(int rank, int suit) {
    return 4 * (rank - 1) + suit;
}

// The face at ratio over white, in device pixels.
QImage onWhite(int cardId, qreal ratio) {
    const QPixmap face = CardRenderer::face(
        cardId, QSize(CardRenderer::kCardWidth, CardRenderer::kCardHeight), ratio);
    QImage img(face.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawPixmap(QRect(QPoint(0, 0), face.size()), face);
    return img;
}

// The ink of a face's top-left index at ratio 1, as the boxes of the runs of
// inked rows, top to bottom: the rank, then the suit sign. The columns run
// from the one right of the card's edge to one past the strip (under the
// covering card's edge, where ink that spills out of the strip shows); the
// rows start below the rounded corner.
std::vector<QRect> indexBands(const QImage& card) {
    return test::inkBands(card, QRect(1, 4, kStrip, 44));
}

QRect cornerSign(int cardId) {
    const std::vector<QRect> bands = indexBands(onWhite(cardId, 1.0));
    return bands.size() == 2 ? bands[1] : QRect();
}

// The smallest sign, in pixels at ratio 1, that reads at a glance: a club's
// and a spade's nine pixels tall, the red ones in proportion.
struct SignSize {
    int suit;
    int minHeight;
    int minWidth;
};

TEST(CardCorner, RankAndSignFitTheStripACoveredCardShows) {
    const SignSize sizes[] = {{0, 9, 8}, {1, 9, 6}, {2, 8, 8}, {3, 9, 8}};
    for (const SignSize& s : sizes)
        for (int rank = 1; rank <= 13; ++rank) {
            SCOPED_TRACE(testing::Message() << "rank " << rank << " of " << kSuitNames[s.suit]);
            const std::vector<QRect> bands = indexBands(onWhite(cardOf(rank, s.suit), 1.0));
            // The rank, then the sign below it with clear rows between.
            ASSERT_EQ(bands.size(), 2u) << "index ink in " << bands.size() << " runs of rows";
            const QRect& rankInk = bands[0];
            const QRect& sign = bands[1];
            // Both end a clear column before the covering card's edge, so
            // that neither runs into it.
            EXPECT_LT(rankInk.right(), kStrip - 1) << testing::PrintToString(rankInk);
            EXPECT_LT(sign.right(), kStrip - 1) << testing::PrintToString(sign);
            EXPECT_GE(sign.height(), s.minHeight) << testing::PrintToString(sign);
            EXPECT_GE(sign.width(), s.minWidth) << testing::PrintToString(sign);
        }
}

// Pixels of the two signs whose ink differs by half a pixel or more, over
// the box both lie in.
int differingPixels(int first, int second) {
    const QRect box = cornerSign(first).united(cornerSign(second));
    return test::differingPixels(onWhite(first, 1.0), box.topLeft(), onWhite(second, 1.0),
                                 box.topLeft(), box.size());
}

// Three round leaves against one pointed one: at ratio 1 the club and the
// spade under the rank differ in the tip, the notches between the club's
// leaves and the foot of its leaves, not in a fringe of two or three pixels.
TEST(CardCorner, ClubAndSpadeSignsDifferAtAGlance) {
    for (int rank = 1; rank <= 13; ++rank) {
        SCOPED_TRACE(testing::Message() << "rank " << rank);
        const QRect club = cornerSign(cardOf(rank, 0));
        ASSERT_FALSE(club.isEmpty());
        const int differ = differingPixels(cardOf(rank, 0), cardOf(rank, 3));
        EXPECT_GE(differ, 6) << "of a " << club.width() << " x " << club.height() << " sign";
    }
}

// A diamond as tall as the other signs is all tips, with little solid ink
// between them: five by seven pixels of it beside a heart of nine by eight.
// Its solid body is eight pixels tall or more, and narrower than tall.
TEST(CardCorner, DiamondSignHasEightPixelsOfSolidInkInHeight) {
    for (int rank = 1; rank <= 13; ++rank) {
        SCOPED_TRACE(testing::Message() << "rank " << rank);
        const int id = cardOf(rank, 1);
        const QRect solid = test::solidBox(onWhite(id, 1.0), cornerSign(id));
        EXPECT_GE(solid.height(), 8) << testing::PrintToString(solid);
        EXPECT_LT(solid.width(), solid.height()) << testing::PrintToString(solid);
    }
}

// On a screen of ratio 1.5 or 2 the sign is drawn at the screen's pixels: it
// is clearly crisper than the ratio-1 sign blown up to the same size.
TEST(CardCorner, SignsAreCrispAtHigherRatios) {
    for (qreal ratio : {1.5, 2.0})
        for (int suit = 0; suit < 4; ++suit)
            for (bool smooth : {true, false}) {
                // Repeated pixels come from a whole ratio only.
                if (!smooth && ratio != std::round(ratio)) continue;
                SCOPED_TRACE(testing::Message() << kSuitNames[suit] << " at ratio " << ratio
                                                << (smooth ? ", smoothed" : ", pixels repeated"));
                const int id = cardOf(10, suit);
                const QRect sign = cornerSign(id).adjusted(-1, -1, 1, 1);
                ASSERT_FALSE(sign.isEmpty());
                QImage shown = onWhite(id, ratio);
                QImage blown = test::blownUp(onWhite(id, 1.0), shown.size(), smooth);
                shown.setDevicePixelRatio(ratio);
                blown.setDevicePixelRatio(ratio);
                EXPECT_FALSE(
                    test::asCrispAs(test::logicalCrop(blown, sign), test::logicalCrop(shown, sign)))
                    << "the sign blown up from ratio 1 is as crisp as the one shown";
            }
}

}  // namespace
}  // namespace tutor
