// The table's cards at the showdown, read off the panel on screens of ratio
// 1, 1.5 and 2 (the Ratio1/, Ratio1.5/ and Ratio2/ lists): each corner's
// suit sign is large enough to read, a club's tells itself from a spade's,
// and above ratio 1 the sign is drawn at the screen's pixels.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QLabel>
#include <QPainter>

#include "ScaledPanelFixture.h"
#include "platform/CardRenderer.h"
#include "samplegame/TablePictures.h"
#include "support/CardInk.h"
#include "support/PixelMeasures.h"

namespace tutor::testing {
namespace {

enum Suit { kClubs, kDiamonds, kHearts, kSpades };

// A card on the table: the picture it is in, where it lies there, its size.
struct TableCard {
    const char* what;
    const char* picture;
    QPoint at;
    QSize size;
    int cardId;
};

const QSize kBoardCard(54, 72);
const QSize kShownCard(48, 65);  // each of a hand turned over
const TableCard kJackOfClubs{"jack of clubs on the flop", "picFlop_0", {0, 0}, kBoardCard, 40};
const TableCard kEightOfSpades{"eight of spades on the flop", "picFlop_2", {0, 0}, kBoardCard, 31};
const TableCard kFourOfClubs{"mackarelli's four of clubs", "picShowDown1", {0, 0}, kShownCard, 12};
const TableCard kTenOfClubs{"mackarelli's ten of clubs", "picShowDown1", {19, 5}, kShownCard, 36};
const TableCard kJackOfHearts{"sharky's jack of hearts", "picShowDown2", {0, 0}, kShownCard, 42};
const TableCard kJackOfDiamonds{
    "sharky's jack of diamonds", "picShowDown2", {18, 5}, kShownCard, 41};
const TableCard kCards[] = {kJackOfClubs, kEightOfSpades, kFourOfClubs,
                            kTenOfClubs,  kJackOfHearts,  kJackOfDiamonds};

int suitOf(const TableCard& card) {
    return card.cardId % 4;
}

// The card's own picture over white, in device pixels at ratio.
QImage onWhite(const QImage& card) {
    QImage img(card.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, card);
    return img;
}

// The suit sign of the top-left index: the second run of inked rows under
// the card's rounded corner, in device pixels of card, which is at ratio.
// The first is the rank. Empty when the index does not read as two runs.
// The columns run from the one right of the card's edge to the eleventh
// logical pixel, short of a court card's panel.
QRect cornerSign(const QImage& card, qreal ratio) {
    const int left = static_cast<int>(std::ceil(ratio)),
              top = static_cast<int>(std::ceil(3 * ratio));
    const QRect index(QPoint(left, top), QPoint(static_cast<int>(std::floor(11 * ratio)) - 1,
                                                static_cast<int>(std::floor(28 * ratio)) - 1));
    const std::vector<QRect> bands = test::inkBands(card, index);
    return bands.size() == 2 ? bands[1] : QRect();
}

class TableCardCorners : public ScaledPanelTest {
  protected:
    TableCardCorners() {
        playTo(34);
        ratio = panel.devicePixelRatioF();
        shot = panel.grab().toImage();
    }

    // The card as the panel shows it, in device pixels.
    QImage shown(const TableCard& card) const {
        const QPoint place = placeOf(card.picture).topLeft() + card.at;
        return onWhite(test::logicalCrop(shot, QRect(place, card.size)));
    }

    // The card from the table's pictures made for ratio 1.
    QImage atRatio1(const TableCard& card) {
        const TablePictures pics = makeTablePictures(cards, 1.0);
        const QString name = QString::fromLatin1(card.picture);
        const QPixmap& picture = name == "picShowDown1"   ? pics.showdown1
                                 : name == "picShowDown2" ? pics.showdown2
                                                          : pics.board[name.back().digitValue()];
        return onWhite(picture.toImage().copy(QRect(card.at, card.size)));
    }

    qreal ratio = 1.0;
    QImage shot;
};

// A sign that reads at a glance: eight pixels square or more at ratio 1,
// and as many logical pixels at the others. A diamond is narrower; its
// solid ink is eight pixels tall.
TEST_F(TableCardCorners, SignsAreEightPixelsSquareOrMore) {
    const int least = static_cast<int>(std::floor(8 * ratio));
    for (const TableCard& card : kCards) {
        SCOPED_TRACE(card.what);
        const QImage img = shown(card);
        const QRect sign = cornerSign(img, ratio);
        if (sign.isEmpty()) {
            ADD_FAILURE() << "no rank and sign apart in the corner";
            continue;
        }
        EXPECT_GE(sign.height(), least) << ::testing::PrintToString(sign);
        if (suitOf(card) == kDiamonds) {
            const QRect solid = test::solidBox(img, sign);
            EXPECT_GE(solid.height(), least) << "solid ink " << ::testing::PrintToString(solid);
            EXPECT_LT(solid.width(), solid.height()) << ::testing::PrintToString(solid);
        } else {
            EXPECT_GE(sign.width(), least) << ::testing::PrintToString(sign);
        }
    }
}

// The jack of clubs and the eight of spades on the flop read as one dark
// blob when their signs differ in a fringe only: each club on the table
// differs from the spade in a good number of pixels, signs laid top-left
// on top-left.
TEST_F(TableCardCorners, ClubSignsDifferFromTheSpadeSign) {
    const QImage spade = shown(kEightOfSpades);
    const QRect spadeSign = cornerSign(spade, ratio);
    ASSERT_FALSE(spadeSign.isEmpty());
    const int least = static_cast<int>(std::lround(6 * ratio * ratio));
    for (const TableCard& club : {kJackOfClubs, kFourOfClubs, kTenOfClubs}) {
        SCOPED_TRACE(club.what);
        const QImage img = shown(club);
        const QRect clubSign = cornerSign(img, ratio);
        if (clubSign.isEmpty()) {
            ADD_FAILURE() << "no rank and sign apart in the corner";
            continue;
        }
        const QSize box = clubSign.size().expandedTo(spadeSign.size());
        const int differ =
            test::differingPixels(img, clubSign.topLeft(), spade, spadeSign.topLeft(), box);
        EXPECT_GE(differ, least) << "of a " << box.width() << " x " << box.height() << " box";
    }
}

// Above ratio 1 each sign is drawn at the screen's pixels: clearly crisper
// than the table's ratio-1 sign blown up, smoothed or, at a whole ratio,
// with its pixels repeated.
TEST_F(TableCardCorners, SignsAreCrispAboveRatioOne) {
    if (ratio == 1.0) GTEST_SKIP() << "nothing is blown up at ratio 1";
    for (const TableCard& card : kCards)
        for (bool smooth : {true, false}) {
            if (!smooth && ratio != std::round(ratio)) continue;
            SCOPED_TRACE(::testing::Message()
                         << card.what << (smooth ? ", smoothed" : ", pixels repeated"));
            const QImage small = atRatio1(card);
            const QRect sign = cornerSign(small, 1.0).adjusted(-1, -1, 1, 1);
            ASSERT_FALSE(sign.isEmpty());
            QImage img = shown(card);
            QImage blown = test::blownUp(small, img.size(), smooth);
            img.setDevicePixelRatio(ratio);
            blown.setDevicePixelRatio(ratio);
            EXPECT_FALSE(
                test::asCrispAs(test::logicalCrop(blown, sign), test::logicalCrop(img, sign)))
                << "the sign blown up from ratio 1 is as crisp as the one shown";
        }
}

}  // namespace
}  // namespace tutor::testing
