#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OddsFigures.h"
#include "PageCards.h"
#include "PageText.h"
#include "tools/make169/SevenCardEval.h"

using namespace oddsfigures;
using pagecards::Card;
using pagecards::cardsIn;
using pagecards::makesStraightOrFlush;

namespace {

// Calling `call` into a pot that holds `potAfterBet` pays potAfterBet to call;
// to break even the call must win call / (potAfterBet + call) of the time.
Chance breakEven(long long potAfterBet, long long call) {
    return {call, potAfterBet + call};
}

// A bet of part / whole of the pot; in a pot of `whole` chips it is `part`.
struct BetSize {
    long long part;
    long long whole;
};
const BetSize kBetSizes[] = {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {1, 1}, {2, 1}};

// A worked example as its own text states it: the cards, the pot and the
// bet; every other figure of the example must follow from these.
struct Example {
    std::string heading;
    std::string text;               // the section's text after the heading
    std::vector<Card> hole, board;  // (rank 0 = two .. 12 = ace, suit)
    int potBefore = 0;              // chips in the pot before the opponent's bet
    int bet = 0;                    // the opponent's bet, which is also the call
    int unseen = 0;                 // cards the player cannot see: 47 on the flop, 46 on the turn
    int cardsToCome = 0;
    int outs = 0;  // unseen cards that complete a straight or a flush

    int potAfterBet() const { return potBefore + bet; }
    Chance need() const { return breakEven(potAfterBet(), bet); }
    Chance hit() const { return atLeastOne(outs, unseen, cardsToCome); }
    bool priceIsRight() const { return hit().hits * need().total >= need().hits * hit().total; }
};

// The examples in page order, by the start of their headings.
const char* const kExampleHeadings[] = {"1.", "2.", "3.", "4."};

// Reads the example under `heading` from the page; a failure if its set-up
// cannot be read.
Example readExample(const std::string& html, const std::string& heading) {
    Example ex;
    ex.heading = heading;
    const std::string section = pagetext::section(html, heading);
    const std::size_t from = section.find("You hold");
    if (from == std::string::npos) {
        ADD_FAILURE() << "example " << heading << " has no \"You hold\"";
        return ex;
    }
    ex.text = section.substr(from);
    const std::string setUp = ex.text.substr(0, ex.text.find("Pot odds:"));
    std::vector<Card> cards = cardsIn(setUp);
    if (cards.size() != 5 && cards.size() != 6) {
        ADD_FAILURE() << "example " << heading << ": " << cards.size() << " cards in " << setUp;
        return ex;
    }
    ex.hole.assign(cards.begin(), cards.begin() + 2);
    ex.board.assign(cards.begin() + 2, cards.end());
    ex.unseen = 52 - static_cast<int>(cards.size());
    // On the turn one card is to come; on the flop the example says whether
    // the call sees both.
    ex.cardsToCome =
        ex.board.size() == 3 && ex.text.find("both the turn and the river") != std::string::npos
            ? 2
            : 1;
    if (makesStraightOrFlush(cards)) ADD_FAILURE() << "example " << heading << " is no draw";
    ex.outs = static_cast<int>(pagecards::drawOuts(cards).size());

    static const std::regex pot(
        "The pot holds (\\d+) chips and your opponent (?:bets|goes all in for) (\\d+)");
    std::smatch m;
    if (!std::regex_search(setUp, m, pot)) {
        ADD_FAILURE() << "example " << heading << " gives no pot and bet: " << setUp;
        return ex;
    }
    ex.potBefore = std::stoi(m[1]);
    ex.bet = std::stoi(m[2]);
    return ex;
}

std::string chips(int n) {
    return std::to_string(n);
}

// The house's share in the page's rake examples: this part of every pot,
// taken from what the winner collects.
constexpr int kRakePercent = 5;

long long rakeOf(long long pot) {
    return pot * kRakePercent / 100;
}

// With a rake, a call wins the pot after the call less the rake; it breaks
// even when it wins call / (potAfterCall - rake) of the time.
Chance breakEvenRaked(long long potAfterBet, long long call) {
    const long long potAfterCall = potAfterBet + call;
    return {call, potAfterCall - rakeOf(potAfterCall)};
}

class PotPage : public ::testing::Test {
  protected:
    void SetUp() override { html = pagetext::readPage("txpot.html"); }
    std::string html;
};

}  // namespace

TEST_F(PotPage, BetSizeTableGivesOddsAndBreakEven) {
    const auto rows = pagetext::tableRows(html, "betsizes");
    ASSERT_EQ(rows.size(), std::size(kBetSizes));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [bet, pot] = kBetSizes[i];
        SCOPED_TRACE(rows[i][0]);
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_EQ(rows[i][1], ratioToOne(pot + bet, bet));
        EXPECT_EQ(rows[i][2], percent(breakEven(pot + bet, bet)));
    }
}

TEST_F(PotPage, IntroductionWorksOneCallThrough) {
    const std::string text = pagetext::section(html, "The price of a call");
    EXPECT_NE(text.find("100 to 20, or 5 to 1"), std::string::npos);
    EXPECT_NE(text.find("20 ÷ 120 = " + percent(breakEven(100, 20))), std::string::npos);
}

// The rake paragraph works the introduction's call again with a rake taken
// from the 120-chip pot.
TEST_F(PotPage, RakeRaisesTheIntroductionsBreakEven) {
    const std::string text = pagetext::section(html, "The price of a call");
    const long long potAfterCall = 120, call = 20;
    ASSERT_EQ(rakeOf(potAfterCall) * 100, potAfterCall * kRakePercent) << "whole chips";
    const long long collected = potAfterCall - rakeOf(potAfterCall);
    EXPECT_NE(text.find("With a " + std::to_string(kRakePercent) + " % rake"), std::string::npos);
    EXPECT_NE(
        text.find(std::to_string(potAfterCall) + " − " + std::to_string(rakeOf(potAfterCall)) +
                  " = " + std::to_string(collected) + " chips"),
        std::string::npos);
    EXPECT_NE(text.find(std::to_string(call) + " ÷ " + std::to_string(collected) + " = " +
                        percent(breakEvenRaked(potAfterCall - call, call))),
              std::string::npos);
    // Before the rake the players' results add up to zero; the rake is what
    // they lose as a group, which is why the page says most players lose.
    EXPECT_NE(text.find("zero-sum"), std::string::npos);
    EXPECT_NE(text.find("most players lose over time"), std::string::npos);
}

// The last example's call is narrow: the same rake turns it into a loss, as
// the page warns.
TEST_F(PotPage, RakeTakesTheLastExamplesEdgeAway) {
    const Example ex = readExample(html, kExampleHeadings[std::size(kExampleHeadings) - 1]);
    const Chance hit = ex.hit();
    const Chance need = breakEvenRaked(ex.potAfterBet(), ex.bet);
    ASSERT_TRUE(ex.priceIsRight()) << "a call without a rake";
    EXPECT_LT(hit.hits * need.total, need.hits * hit.total) << "a loss with the rake";
    EXPECT_NE(ex.text.find("a rake can take even this small edge away"), std::string::npos);
}

namespace {

// The caller's share of the pot when the turn and the river both come, over
// every pair of unseen cards: a win counts whole, a tie half. Judged by the
// seven-card evaluator of the starting-hand tool, not by the tutor's engine.
Chance showdownShare(const std::vector<Card>& caller, const std::vector<Card>& opponent,
                     const std::vector<Card>& board) {
    std::vector<Card> seen = caller;
    seen.insert(seen.end(), opponent.begin(), opponent.end());
    seen.insert(seen.end(), board.begin(), board.end());
    std::vector<Card> unseen;
    for (int rank = 0; rank < 13; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (std::find(seen.begin(), seen.end(), Card{rank, suit}) == seen.end())
                unseen.push_back({rank, suit});
    auto strength = [&board](const std::vector<Card>& hole, Card turn, Card river) {
        make169::SuitMasks masks{};
        for (const std::vector<Card>& part : {hole, board, std::vector<Card>{turn, river}})
            for (const auto& [rank, suit] : part) masks[suit] |= std::uint16_t(1u << rank);
        return make169::strengthOf(masks);
    };
    long long halves = 0, deals = 0;
    for (std::size_t i = 0; i < unseen.size(); ++i)
        for (std::size_t j = i + 1; j < unseen.size(); ++j, ++deals) {
            const auto mine = strength(caller, unseen[i], unseen[j]);
            const auto theirs = strength(opponent, unseen[i], unseen[j]);
            halves += mine > theirs ? 2 : mine == theirs ? 1 : 0;
        }
    return {halves, 2 * deals};
}

bool atLeast(Chance a, Chance b) {
    return a.hits * b.total >= b.hits * a.total;
}

}  // namespace

// The last example counts every card of its suit as a win. The page says
// the call is no longer right against a set or an ace with the king of that
// suit; against a plain ace the call stands.
TEST_F(PotPage, LastExamplesCallFailsAgainstASetOrTheKingOfItsSuit) {
    const Example ex = readExample(html, kExampleHeadings[std::size(kExampleHeadings) - 1]);
    ASSERT_EQ(ex.board.size(), 3u);
    ASSERT_EQ(ex.hole[0].second, ex.hole[1].second) << "a flush draw";
    const int suit = ex.hole[0].second, ace = 12, king = 11;
    std::vector<Card> seen = ex.hole;
    seen.insert(seen.end(), ex.board.begin(), ex.board.end());
    auto unseenOf = [&seen](int rank, int notSuit) {
        std::vector<Card> cards;
        for (int s = 0; s < 4; ++s)
            if (s != notSuit && std::find(seen.begin(), seen.end(), Card{rank, s}) == seen.end())
                cards.push_back({rank, s});
        return cards;
    };
    const Card otherAce = unseenOf(ace, suit).at(0);
    EXPECT_TRUE(atLeast(showdownShare(ex.hole, {otherAce, unseenOf(king, suit).at(0)}, ex.board),
                        ex.need()))
        << "against an ace without the king of the suit the call stands";
    EXPECT_FALSE(atLeast(showdownShare(ex.hole, {otherAce, {king, suit}}, ex.board), ex.need()))
        << "an ace with the king of the suit";
    for (const Card& card : ex.board) {
        const std::vector<Card> pair = unseenOf(card.first, suit);
        if (pair.size() < 2) continue;
        EXPECT_FALSE(atLeast(showdownShare(ex.hole, {pair[0], pair[1]}, ex.board), ex.need()))
            << "a set of rank " << card.first;
    }
    EXPECT_NE(ex.text.find("Against a set, or an ace with the K"), std::string::npos);
}

class WorkedExample : public PotPage, public ::testing::WithParamInterface<const char*> {};

// The pot odds, the chance of the draw and the verdict, each worked from the
// example's own cards, pot and bet.
TEST_P(WorkedExample, EachStepFollowsFromItsCardsPotAndBet) {
    const Example ex = readExample(html, GetParam());
    ASSERT_GT(ex.bet, 0);
    SCOPED_TRACE(ex.text);
    EXPECT_NE(ex.text.find("Pot odds: the pot is now " + chips(ex.potAfterBet()) +
                           " and the call " + chips(ex.bet) + ", so " + chips(ex.potAfterBet()) +
                           " to " + chips(ex.bet) + ", or " + ratioToOne(ex.potAfterBet(), ex.bet)),
              std::string::npos)
        << "pot odds of " << ex.potAfterBet() << " to " << ex.bet;
    EXPECT_NE(ex.text.find("you must win " + percent(ex.need()) + " of the time"),
              std::string::npos)
        << "break even at " << percent(ex.need());

    static const std::regex outs("(\\d+) outs");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(ex.text, m, outs));
    EXPECT_EQ(std::stoi(m[1]), ex.outs) << "unseen cards that complete the draw";
    EXPECT_NE(ex.text.find(percent(ex.hit()) + ", or " + odds(ex.hit()) + " against"),
              std::string::npos)
        << ex.outs << " outs of " << ex.unseen << " unseen, " << ex.cardsToCome
        << " card(s) to come: " << percent(ex.hit()) << ", or " << odds(ex.hit()) << " against";

    // A verdict that quotes the two prices quotes this example's.
    static const std::regex prices(
        "The pot pays ([\\d.]+ to 1), (more|less) than the ([\\d.]+ to 1) against your draw");
    if (std::regex_search(ex.text, m, prices)) {
        EXPECT_EQ(m[1].str(), ratioToOne(ex.potAfterBet(), ex.bet)) << m[0];
        EXPECT_EQ(m[3].str(), odds(ex.hit())) << m[0];
        const Chance hit = ex.hit();
        const bool paysMore = ex.potAfterBet() * hit.hits > ex.bet * (hit.total - hit.hits);
        EXPECT_EQ(m[2].str(), paysMore ? "more" : "less") << m[0];
    }

    // The verdict on the price alone; a short price may still be called on
    // implied odds, which the example must then work out.
    if (ex.priceIsRight()) {
        EXPECT_NE(ex.text.find("call ."), std::string::npos) << "should call";
        EXPECT_EQ(ex.text.find("fold ."), std::string::npos);
    } else {
        EXPECT_NE(ex.text.find("fold ."), std::string::npos) << "should fold";
    }
}

// Winning W more when the draw comes breaks even when
// hits * (pot + W) = misses * call; the page rounds W up to whole chips.
long long impliedChipsNeeded(const Example& ex) {
    const Chance hit = ex.hit();
    const long long owed = (hit.total - hit.hits) * ex.bet - hit.hits * ex.potAfterBet();
    return owed <= 0 ? 0 : (owed + hit.hits - 1) / hit.hits;
}

TEST_P(WorkedExample, ImpliedOddsCoverTheShortfall) {
    const Example ex = readExample(html, GetParam());
    static const std::regex more("at least (\\d+) more chips");
    std::smatch m;
    if (!std::regex_search(ex.text, m, more)) {
        EXPECT_EQ(ex.text.find("implied odds"), std::string::npos)
            << "implied odds without the chips they must bring";
        return;
    }
    ASSERT_FALSE(ex.priceIsRight()) << "implied odds are for a price that is short";
    EXPECT_EQ(std::stoll(m[1]), impliedChipsNeeded(ex)) << m[0];
}

// No figure of an example may come from anywhere but its own set-up: a
// figure copied from the outs table or from another example fails here.
TEST_P(WorkedExample, EveryFigureIsOneOfItsOwn) {
    const Example ex = readExample(html, GetParam());
    std::set<std::string> own = {chips(ex.potBefore),     chips(ex.bet),
                                 chips(ex.potAfterBet()), ratioToOne(ex.potAfterBet(), ex.bet),
                                 percent(ex.need()),      std::to_string(ex.outs),
                                 percent(ex.hit()),       odds(ex.hit())};
    if (!ex.priceIsRight()) own.insert(std::to_string(impliedChipsNeeded(ex)));

    static const std::regex card(pagecards::cardPattern());
    const std::string text = std::regex_replace(ex.text, card, "");
    static const std::regex figure("\\d+(?:\\.\\d+)?(?: %| to 1(?!\\d)(?: on)?)?");
    int seen = 0;
    for (std::sregex_iterator f(text.begin(), text.end(), figure), e; f != e; ++f, ++seen)
        EXPECT_TRUE(own.count(f->str())) << "example " << GetParam() << ": \"" << f->str()
                                         << "\" does not follow from its pot of " << ex.potBefore
                                         << ", bet of " << ex.bet << " and " << ex.outs << " outs";
    EXPECT_GE(seen, 8);
}

INSTANTIATE_TEST_SUITE_P(TxPot, WorkedExample, ::testing::ValuesIn(kExampleHeadings),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "Example" + std::to_string(info.index + 1);
                         });

// Every percentage and every "x to 1" on the odds pages must be a figure the
// tests above compute, so a figure mistyped in the prose cannot slip through.
TEST(OddsPages, EveryFigureIsAComputedOne) {
    std::set<std::string> percents;
    std::set<std::string> oddsShown;
    for (int outs = 1; outs <= 20; ++outs) {
        for (Chance chance :
             {atLeastOne(outs, 47, 1), atLeastOne(outs, 46, 1), atLeastOne(outs, 47, 2)}) {
            percents.insert(percent(chance));
            oddsShown.insert(odds(chance));
        }
        percents.insert(std::to_string(2 * outs) + " %");  // the rule of 4 and 2
        percents.insert(std::to_string(4 * outs) + " %");
    }
    for (const auto [bet, pot] : kBetSizes) {
        percents.insert(percent(breakEven(pot + bet, bet)));
        oddsShown.insert(ratioToOne(pot + bet, bet));
    }
    const std::string potPage = pagetext::readPage("txpot.html");
    for (const char* heading : kExampleHeadings) {
        const Example ex = readExample(potPage, heading);
        percents.insert(percent(ex.need()));
        oddsShown.insert(ratioToOne(ex.potAfterBet(), ex.bet));
    }
    percents.insert(std::to_string(kRakePercent) + " %");  // the rake paragraph
    percents.insert(percent(breakEvenRaked(100, 20)));
    oddsShown.insert("1.2 to 1 on");     // the note under the outs table, and its
    oddsShown.insert(ratioToOne(1, 1));  // even chance

    for (const char* page : {"txpot.html", "txpoststrategy.html"}) {
        const std::string text = pagetext::visibleText(pagetext::readPage(page));
        for (const std::string& figure : pagetext::percentFigures(text))
            EXPECT_TRUE(percents.count(figure + " %"))
                << page << ": unexplained " << figure << " %";
        for (const std::string& figure : pagetext::oddsFigures(text))
            EXPECT_TRUE(oddsShown.count(figure)) << page << ": unexplained " << figure;
    }
}
