#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OddsFigures.h"
#include "PageCards.h"
#include "PageText.h"

using namespace oddsfigures;

namespace {

// A number a sentence's match captured, thousands separators and all.
long long matchedNumber(const std::smatch& m, int group) {
    return std::stoll(std::regex_replace(m[group].str(), std::regex(","), ""));
}

class PairPage : public ::testing::Test {
  protected:
    void SetUp() override {
        html = pagetext::readPage("txpair.html");
        text = pagetext::visibleText(html);
    }
    void expectShown(const std::string& figure) {
        EXPECT_NE(text.find(figure), std::string::npos)
            << "txpair.html should show \"" << figure << '"';
    }
    std::string html;
    std::string text;
};

const long long kHands = choose(52, 2);
const long long kPairs = 13 * choose(4, 2);
const long long kOneRank = choose(4, 2);
// After your two cards: 50 unseen, two of them match your pair.
const long long kFlops = choose(50, 3);
const long long kMissFlops = choose(48, 3);
const Chance kDealtPair = {kPairs, kHands};
const Chance kDealtOneRank = {kOneRank, kHands};
const Chance kSetOnFlop = {kFlops - kMissFlops, kFlops};
const Chance kSetByRiver = atLeastOne(2, 50, 5);

// Pairs from kings down, with the number of higher cards still unseen.
const char* const kPairNames[] = {"K-K", "Q-Q", "J-J", "10-10", "9-9", "8-8",
                                  "7-7", "6-6", "5-5", "4-4",   "3-3", "2-2"};

}  // namespace

TEST_F(PairPage, DealtPairFiguresAreTheCountedOnes) {
    ASSERT_EQ(kHands % kPairs, 0);  // "1 in N" is exact only if it divides
    ASSERT_EQ(kHands % kOneRank, 0);
    expectShown(grouped(kPairs) + " of " + grouped(kHands));
    expectShown(grouped(kOneRank) + " of " + grouped(kHands));
    expectShown("1 in " + std::to_string(kHands / kPairs));
    expectShown("1 in " + std::to_string(kHands / kOneRank));
    expectShown(percent(kDealtPair));
    expectShown(percent(kDealtOneRank));
    expectShown(odds(kDealtPair));
    expectShown(odds(kDealtOneRank));
}

TEST_F(PairPage, SetOnTheFlopIsWorkedFromTheCountedFlops) {
    expectShown(grouped(kFlops));
    expectShown(grouped(kMissFlops));
    expectShown(grouped(kFlops - kMissFlops));
    expectShown(percent(kSetOnFlop));
    expectShown(odds(kSetOnFlop));
    expectShown(percent(kSetByRiver));
    expectShown(odds(kSetByRiver));
}

TEST_F(PairPage, OvercardTableMatchesTheCombinatorics) {
    const auto rows = pagetext::tableRows(html, "overcards");
    ASSERT_EQ(rows.size(), std::size(kPairNames));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int higher = 4 * static_cast<int>(i + 1);
        ASSERT_EQ(rows[i].size(), 3u) << "row " << i;
        EXPECT_EQ(rows[i][0], kPairNames[i]);
        EXPECT_EQ(rows[i][1], std::to_string(higher)) << kPairNames[i];
        EXPECT_EQ(rows[i][2], percent(atLeastOne(higher, 50, 3))) << kPairNames[i];
    }
}

// The page turns the counts into plain words: the rarity of pocket aces in
// hours at a live table, and how many flops a set takes on average.
TEST_F(PairPage, PlainWordFiguresFollowFromTheCounts) {
    const long long handsPerHour = 30;
    expectShown("thirty hands an hour");
    // 221 / 30 hands an hour is 7.4 hours: "about seven".
    const long long hours = (2 * (kHands / kOneRank) + handsPerHour) / (2 * handsPerHour);
    ASSERT_EQ(hours, 7);
    expectShown("about once every seven hours");
    // 19,600 / 2,304 flops is 8.51: to the nearest half, eight and a half.
    const long long halves = (4 * kFlops + kFlops - kMissFlops) / (2 * (kFlops - kMissFlops));
    ASSERT_EQ(halves, 17);
    expectShown("about once in eight and a half tries");
}

// The counting of dealt pairs, worked in one sentence from the deck: each
// figure must follow from the ones before it, not merely appear on the page.
TEST_F(PairPage, DealtPairSentenceWorksFromTheDeck) {
    static const std::regex sentence(
        "There are ([\\d,]+) different two-card hands you can be dealt from a deck of (\\d+) "
        "\\((\\d+) × (\\d+) ÷ (\\d+)\\)\\. Each of the (\\d+) ranks can be paired in (\\d+) ways "
        "\\(for aces: (.*?)\\), so ([\\d,]+) of the ([\\d,]+) hands are pairs\\. .*?about once in "
        "(\\d+) hands, and pocket aces only once in (\\d+) hands");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, sentence)) << "no worked count of dealt pairs";
    auto n = [&m](int group) { return matchedNumber(m, group); };
    const long long hands = n(1), deck = n(2), ranks = n(6), ways = n(7), pairs = n(9);
    EXPECT_EQ(n(3), deck);
    EXPECT_EQ(n(4), deck - 1);
    EXPECT_EQ(n(5), 2);
    EXPECT_EQ(hands, choose(static_cast<int>(deck), 2)) << m[0];
    EXPECT_EQ(ways, choose(static_cast<int>(deck / ranks), 2)) << "pairs of one rank";
    const std::vector<pagecards::Card> aces = pagecards::cardsIn(m[8]);
    EXPECT_EQ(static_cast<long long>(aces.size()), 2 * ways) << "the ways listed for aces";
    std::set<std::set<pagecards::Card>> listed;
    for (std::size_t i = 0; i + 1 < aces.size(); i += 2) {
        EXPECT_EQ(aces[i].first, 12) << "aces only";
        EXPECT_EQ(aces[i + 1].first, 12) << "aces only";
        EXPECT_NE(aces[i], aces[i + 1]);
        listed.insert({aces[i], aces[i + 1]});
    }
    EXPECT_EQ(static_cast<long long>(listed.size()), ways) << "each pair of aces once";
    EXPECT_EQ(pairs, ranks * ways);
    EXPECT_EQ(n(10), hands);
    EXPECT_EQ(n(11), (2 * hands + pairs) / (2 * pairs)) << "hands for each pair, rounded";
    EXPECT_EQ(n(12) * ways, hands) << "hands for each pair of aces";
}

// The chance of flopping a set, counted flop by flop from the unseen cards.
TEST_F(PairPage, SetSentencesWorkFromTheUnseenCards) {
    static const std::regex sentences(
        "(\\d+) cards are unseen and (\\d+) of them match your pair\\. The flop can come in "
        "([\\d,]+) ways \\(three cards out of (\\d+)\\)\\. It brings neither of those two in "
        "([\\d,]+) of them \\(three cards out of the other (\\d+)\\)\\. So ([\\d,]+) flops bring "
        "a card of your rank and give you at least a set .*?: 1 − ([\\d,]+) / ([\\d,]+), about "
        "([\\d.]+ %) ?, or odds of ([\\d.]+ to 1) against\\. By the river, with all (\\w+) "
        "community cards out, the chance of catching a card of your rank grows to ([\\d.]+ %) "
        "\\(([\\d.]+ to 1) against\\)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, sentences)) << "no worked chance of a set";
    auto n = [&m](int group) { return matchedNumber(m, group); };
    const int unseen = static_cast<int>(n(1)), matching = static_cast<int>(n(2));
    EXPECT_EQ(unseen, 52 - 2);
    EXPECT_EQ(matching, 4 - 2);
    EXPECT_EQ(n(4), unseen);
    EXPECT_EQ(n(3), choose(unseen, 3));
    EXPECT_EQ(n(6), unseen - matching);
    EXPECT_EQ(n(5), choose(unseen - matching, 3));
    const long long hits = n(3) - n(5);
    EXPECT_EQ(n(7), hits) << m[0];
    EXPECT_EQ(n(8), n(5));
    EXPECT_EQ(n(9), n(3));
    EXPECT_EQ(m[10].str(), percent({hits, n(3)}));
    EXPECT_EQ(m[11].str(), odds({hits, n(3)}));
    EXPECT_EQ(m[12].str(), "five");
    EXPECT_EQ(m[13].str(), percent(atLeastOne(matching, unseen, 5)));
    EXPECT_EQ(m[14].str(), odds(atLeastOne(matching, unseen, 5)));
}

// Below the overcard table: kings see an ace under a quarter of the time,
// and jacks are the highest pair to see an overcard more often than not.
TEST_F(PairPage, OvercardSentenceFollowsTheTable) {
    expectShown(
        "Pocket kings see an ace on the flop less than a quarter of the time, but from "
        "jacks down, a higher card is more likely than not");
    const Chance kings = atLeastOne(4, 50, 3);
    EXPECT_LT(4 * kings.hits, kings.total);
    const Chance queens = atLeastOne(8, 50, 3);
    const Chance jacks = atLeastOne(12, 50, 3);
    EXPECT_LE(2 * queens.hits, queens.total);
    EXPECT_GT(2 * jacks.hits, jacks.total);
}

// A figure typed into the prose by hand, and not one the page works out,
// fails here even when the expected figures are present as well.
TEST_F(PairPage, EveryPercentageIsAComputedOne) {
    std::set<std::string> computed = {percent(kDealtPair), percent(kDealtOneRank),
                                      percent(kSetOnFlop), percent(kSetByRiver)};
    for (int higher = 4; higher <= 48; higher += 4)
        computed.insert(percent(atLeastOne(higher, 50, 3)));
    for (const std::string& figure : pagetext::percentFigures(text))
        EXPECT_TRUE(computed.count(figure + " %")) << "unexplained figure " << figure << " %";
    std::set<std::string> computedOdds = {odds(kDealtPair), odds(kDealtOneRank), odds(kSetOnFlop),
                                          odds(kSetByRiver)};
    for (const std::string& figure : pagetext::oddsFigures(text))
        EXPECT_TRUE(computedOdds.count(figure)) << "unexplained odds " << figure;
}
