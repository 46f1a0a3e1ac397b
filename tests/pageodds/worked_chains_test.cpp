// The short worked examples of the pages: each is read from its own sentence,
// and every figure it ends on must follow from the figures it starts from.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OddsFigures.h"
#include "PageCards.h"
#include "PageText.h"

using pagecards::Card;

namespace {

// A number as the pages write it: digits (with thousands commas) or a word.
long long countOf(const std::string& written) {
    static const char* const words[] = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    for (int i = 0; i <= 20; ++i)
        if (written == words[i]) return i;
    std::string digits;
    for (char c : written)
        if (c != ',') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

// A page's visible text with the blank a closing tag leaves before
// punctuation taken out ("(the small bet )").
std::string pageText(const std::string& page) {
    static const std::regex blankBefore(" ([,;:.)])");
    return std::regex_replace(pagetext::visibleText(pagetext::readPage(page)), blankBefore, "$1");
}

// The numbers the groups of `sentence` capture on a page, in order; empty,
// with a failure, when the page no longer has the sentence.
std::vector<long long> figures(const std::string& page, const std::string& sentence) {
    const std::string text = pageText(page);
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(sentence))) {
        ADD_FAILURE() << page << " no longer has the worked example /" << sentence << "/";
        return {};
    }
    std::vector<long long> found;
    for (std::size_t i = 1; i < m.size(); ++i) found.push_back(countOf(m[i]));
    return found;
}

}  // namespace

// A pot-limit raise: call first, then raise by the pot after the call.
TEST(WorkedChains, PotLimitRaiseIsThePotAfterTheCall) {
    const auto f = figures("txlimit.html",
                           "the pot holds (\\d+) chips and a player bets (\\d+)\\. To raise the "
                           "most, you first count your call \\((\\d+)\\), making the pot (\\d+); "
                           "you may then raise by (\\d+), a total of (\\d+) chips put in");
    ASSERT_EQ(f.size(), 6u);
    const long long pot = f[0], bet = f[1];
    EXPECT_EQ(f[2], bet) << "the call matches the bet";
    EXPECT_EQ(f[3], pot + bet + bet) << "the pot after the call";
    EXPECT_EQ(f[4], pot + bet + bet) << "the raise is the pot after the call";
    EXPECT_EQ(f[5], bet + pot + bet + bet) << "the call and the raise";
}

// A limit game named a/b: blinds of half a small bet and a small bet, small
// bets of a, big bets of b.
TEST(WorkedChains, LimitGameIsNamedAfterItsBets) {
    const auto f = figures("txlimit.html",
                           "for example a (\\d+)/(\\d+) game: the blinds are (\\d+) and (\\d+) "
                           "chips; before the flop and on the flop, bets and raises are (\\d+) "
                           "chips each \\(the small bet\\); on the turn and the river they are "
                           "(\\d+) chips each \\(the big bet\\)");
    ASSERT_EQ(f.size(), 6u);
    const long long small = f[0], big = f[1];
    EXPECT_EQ(big, 2 * small) << "the big bet is twice the small bet";
    EXPECT_EQ(f[4], small);
    EXPECT_EQ(f[5], big);
    EXPECT_EQ(f[3], small) << "the big blind is a small bet";
    EXPECT_EQ(2 * f[2], f[3]) << "the small blind is half the big blind";
}

// Cards you know after the flop and the turn, and the ones left unseen.
TEST(WorkedChains, UnseenCardsAfterTheFlopAndTheTurn) {
    const auto f = figures("txpoststrategy.html",
                           "After the flop you know (\\d+) cards, so (\\d+) are unseen; after the "
                           "turn, (\\d+)\\.");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], 2 + 3) << "two hole cards and the flop";
    EXPECT_EQ(f[1], 52 - f[0]);
    EXPECT_EQ(f[2], 52 - f[0] - 1);
}

// The straight draw whose outs are not all safe: the outs are counted from
// the cards, and an out is unsafe when it puts a third card of a suit on
// the board.
TEST(WorkedChains, SafeOutsAreTheOutsLessTheThirdsOfASuit) {
    const std::string text = pageText("txpoststrategy.html");
    static const std::regex example(
        "With ([^.:]*?) on ([^.:]*?), any [^.:]*: (\\d+) outs\\. But the ([^.:]*?) and the "
        "([^.:]*?) also put a "
        "third \\w+ on the board .*?, so only (\\d+) of your outs are safe");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, example)) << "no example of unsafe outs";
    std::vector<Card> known = pagecards::cardsIn(m[1]);
    const std::vector<Card> board = pagecards::cardsIn(m[2]);
    ASSERT_EQ(known.size(), 2u);
    ASSERT_EQ(board.size(), 3u);
    known.insert(known.end(), board.begin(), board.end());
    const std::vector<Card> outs = pagecards::drawOuts(known);
    EXPECT_EQ(std::stoi(m[3]), static_cast<int>(outs.size())) << m[0];

    std::vector<Card> unsafe;
    for (const Card& out : outs) {
        int ofSuit = 0;
        for (const Card& card : board) ofSuit += card.second == out.second;
        if (ofSuit == 2) unsafe.push_back(out);
    }
    std::vector<Card> named = pagecards::cardsIn(m[4]);
    for (const Card& card : pagecards::cardsIn(m[5])) named.push_back(card);
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, unsafe) << "the outs that put a third card of a suit on the board";
    EXPECT_EQ(std::stoi(m[6]), static_cast<int>(outs.size() - unsafe.size())) << m[0];
}

// n! written as "about m × 10^e, a number with d digits".
TEST(WorkedChains, OrdersOfADeckAreItsFactorial) {
    const auto f =
        figures("onreliable.html",
                "A deck of (\\d+) cards can be put in order in about (\\d+) × 10 ?(\\d+) "
                "different ways, a number with (\\d+) digits");
    ASSERT_EQ(f.size(), 4u);
    double log10Orders = 0;
    for (long long k = 2; k <= f[0]; ++k) log10Orders += std::log10(static_cast<double>(k));
    const double exponent = std::floor(log10Orders);
    EXPECT_EQ(f[1], std::llround(std::pow(10.0, log10Orders - exponent))) << "leading figure";
    EXPECT_EQ(f[2], static_cast<long long>(exponent));
    EXPECT_EQ(f[3], static_cast<long long>(exponent) + 1) << "digits";
}

// The first game on record dealt out its whole pack: so many players, so
// many cards each, a pack of the ranks from ace to ten in four suits.
TEST(WorkedChains, EarlyGameDealtItsWholePack) {
    const auto f = figures("history.html",
                           "(\\w+) players, a pack of only (\\w+) cards \\(aces to tens\\), "
                           "(\\w+) cards each");
    ASSERT_EQ(f.size(), 3u);
    const long long acesToTens = 14 - 10 + 1;
    EXPECT_EQ(f[1], 4 * acesToTens);
    EXPECT_EQ(f[0] * f[2], f[1]) << "every card dealt";
}

// Seven-card stud deals up to seven cards to each player.
TEST(WorkedChains, StudDeckRunsOutWithSoManyPlayers) {
    const auto f = figures("variants.html", "With (\\w+) players the deck could run out");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_GT(f[0] * 7, 52);
    EXPECT_LE((f[0] - 1) * 7, 52) << "the fewest players that can run the deck out";
}
