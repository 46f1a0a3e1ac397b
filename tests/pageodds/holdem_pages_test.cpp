#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "OddsFigures.h"
#include "PageText.h"

using oddsfigures::numberWord;

namespace {

// Every page the lesson tree can show; links may point only at these.
const std::set<std::string> kLessonPages = {
    "intro.html",      "usage.html",         "basics.html",         "history.html",
    "rank.html",       "variants.html",      "terms.html",          "quiz1.html",
    "txholdem.html",   "txintro.html",       "txrules.html",        "txlimit.html",
    "txpair.html",     "txprestrategy.html", "txpoststrategy.html", "txpot.html",
    "txposition.html", "txsoftware.html",    "quiz2.html",          "online.html",
    "onselect.html",   "onpractice.html",    "onetiquette.html",    "ondeposit.html",
    "onreliable.html", "oncheating.html",    "onlegal.html",        "onaddiction.html",
    "enjoy.html"};

const char* const kHoldemPages[] = {"txholdem.html",       "txintro.html", "txrules.html",
                                    "txlimit.html",        "txpair.html",  "txprestrategy.html",
                                    "txpoststrategy.html", "txpot.html",   "txposition.html",
                                    "txsoftware.html"};

const std::string kHeart = "\xE2\x99\xA5";
const std::string kDiamond = "\xE2\x99\xA6";
const std::string kSpade = "\xE2\x99\xA0";
const std::string kClub = "\xE2\x99\xA3";
const std::string kRedOpen = "<span class=\"red\">";

bool pageExists(const std::string& name) {
    return std::ifstream(std::string(TUTOR_DATA_DIR) + "/html/" + name).good();
}

class HoldemPage : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { html = pagetext::readPage(GetParam()); }
    std::string html;
};

}  // namespace

TEST_P(HoldemPage, IsUtf8WithTheSharedStylesheet) {
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">"),
              std::string::npos);
    EXPECT_NE(html.find("<h1>"), std::string::npos);
    EXPECT_EQ(html.find("<style"), std::string::npos) << "styles belong in style.css";
}

// The page pane shows nothing for a link that leaves the program, and a
// misspelt page name gives a blank page: every link names a lesson page.
TEST_P(HoldemPage, LinksOnlyToLessonPages) {
    static const std::regex href("href=\"([^\"]*)\"");
    for (std::sregex_iterator m(html.begin(), html.end(), href), e; m != e; ++m) {
        const std::string target = (*m)[1];
        if (target == "style.css") continue;
        EXPECT_TRUE(kLessonPages.count(target)) << GetParam() << " links to " << target;
        if (target.rfind("tx", 0) == 0) {
            EXPECT_TRUE(pageExists(target)) << target;
        }
    }
    EXPECT_EQ(html.find("http"), std::string::npos);
    EXPECT_EQ(html.find("www."), std::string::npos);
}

TEST_P(HoldemPage, RedSuitsAreRedAndBlackSuitsAreNot) {
    for (const std::string& suit : {kHeart, kDiamond, kSpade, kClub}) {
        const bool red = suit == kHeart || suit == kDiamond;
        for (std::size_t at = html.find(suit); at != std::string::npos;
             at = html.find(suit, at + 1)) {
            const bool inRedSpan =
                at >= kRedOpen.size() &&
                html.compare(at - kRedOpen.size(), kRedOpen.size(), kRedOpen) == 0 &&
                html.compare(at + suit.size(), 7, "</span>") == 0;
            EXPECT_EQ(inRedSpan, red) << GetParam() << " at byte " << at;
        }
    }
    EXPECT_EQ(html.find("&hearts;"), std::string::npos) << "suits are written as characters";
    EXPECT_EQ(html.find("&diams;"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Pages, HoldemPage, ::testing::ValuesIn(kHoldemPages),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// Two facts of the rules and starting hands pages that are counts.
TEST(HoldemFacts, FiveOfSevenAndKindsOfStartingHand) {
    const std::string rules = pagetext::visibleText(pagetext::readPage("txrules.html"));
    // C(7,5) = 7 * 6 / 2.
    EXPECT_NE(rules.find(std::to_string(7 * 6 / 2) + " ways to choose five cards out of seven"),
              std::string::npos);

    const std::string pre = pagetext::visibleText(pagetext::readPage("txprestrategy.html"));
    const int pairs = 13, suited = 13 * 12 / 2, offsuit = 13 * 12 / 2;
    // The kinds account for every dealt hand: 6 ways per pair, 4 per suited
    // kind and 12 per offsuit kind make up the 1,326 two-card hands.
    ASSERT_EQ(pairs * 6 + suited * 4 + offsuit * 12, 52 * 51 / 2);
    EXPECT_NE(pre.find(std::to_string(pairs + suited + offsuit) +
                       " kinds of starting hand: " + std::to_string(pairs) + " pairs, " +
                       std::to_string(suited) + " suited hands"),
              std::string::npos);
    EXPECT_NE(pre.find("and " + std::to_string(offsuit) + " offsuit hands"), std::string::npos);
    EXPECT_NE(pre.find("1,326"), std::string::npos);
}

// A limit hand has a ceiling: the cap of bets in each of the four rounds, at
// the small bet before the flop and on it, at the big bet on the turn and river.
TEST(HoldemFacts, LimitHandHasACeiling) {
    const std::string text = pagetext::visibleText(pagetext::readPage("txlimit.html"));
    const int smallBet = 2, bigBet = 4, raises = 3;
    const int cap = 1 + raises;
    EXPECT_NE(text.find("one bet and " + numberWord(raises) + " raises per round"),
              std::string::npos);
    EXPECT_NE(text.find("a " + std::to_string(smallBet) + "/" + std::to_string(bigBet) + " game"),
              std::string::npos);
    const int mostInOneHand = cap * (smallBet + smallBet + bigBet + bigBet);
    EXPECT_NE(text.find("cap of " + numberWord(cap) + " bets a round, a player in a " +
                        std::to_string(smallBet) + "/" + std::to_string(bigBet) +
                        " game can put in at most " + std::to_string(mostInOneHand) + " chips"),
              std::string::npos);
}

// At the table the position page sets, the first seat after the big blind
// has every other player acting after it before the flop, and the seat
// groups fill the table.
TEST(HoldemFacts, SeatsOfTheFullTableAddUp) {
    const std::string html = pagetext::readPage("txposition.html");
    const std::string text = pagetext::visibleText(html);
    const int fewest = 9, most = 10;
    EXPECT_NE(
        text.find("At a table of " + numberWord(fewest) + " or " + numberWord(most) + " players"),
        std::string::npos);
    EXPECT_NE(text.find("Before the flop up to " + numberWord(fewest - 1) + " or " +
                        numberWord(most - 1) + " players still act after you"),
              std::string::npos);

    const auto rows = pagetext::tableRows(html, "seats");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][1], "small blind, big blind");
    EXPECT_EQ(rows[1][1], "the first three seats after the big blind");
    EXPECT_EQ(rows[2][1], "the next " + numberWord(fewest - 2 - 3 - 2) + " or " +
                              numberWord(most - 2 - 3 - 2) + " seats");
    EXPECT_EQ(rows[3][1].rfind("the seat before the button", 0), 0u);
    EXPECT_NE(rows[3][1].find("and the button"), std::string::npos);
}
