// The worked example of the rake on the deposit page: what the house takes
// from a table follows from the rate, the cap, the pots and the pace given.

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "PageFile.h"

namespace tutor::testing {
namespace {

TEST(RakePage, TheTableExampleAddsUp) {
    const QString text = readPageText("ondeposit.html");
    static const QRegularExpression example(QStringLiteral(
        R"(keeps (\d+)% of each pot, up to (\d+) big blinds, and a table of (\d+) players plays )"
        R"((\d+) raked pots an hour, averaging (\d+) big blinds and none reaching the cap\. The )"
        R"(table then pays the house (\d+) big blinds an hour, (\d+) for each seat)"));
    const QRegularExpressionMatch m = example.match(text);
    ASSERT_TRUE(m.hasMatch()) << "no worked example of the rake on ondeposit.html";
    const double rate = m.captured(1).toDouble() / 100;
    const double cap = m.captured(2).toDouble();
    const double players = m.captured(3).toDouble();
    const double hands = m.captured(4).toDouble();
    const double pot = m.captured(5).toDouble();

    // "A few per cent": a real-world rate, not a made-up one.
    EXPECT_GE(rate, 0.02);
    EXPECT_LE(rate, 0.10);
    // No pot reaches the cap, so the average pot pays the rate in full.
    EXPECT_LE(rate * pot, cap);
    const double perHand = rate * pot;
    const double perHour = perHand * hands;
    EXPECT_DOUBLE_EQ(m.captured(6).toDouble(), perHour) << m.captured().toStdString();
    EXPECT_DOUBLE_EQ(m.captured(7).toDouble(), perHour / players) << m.captured().toStdString();
}

}  // namespace
}  // namespace tutor::testing
