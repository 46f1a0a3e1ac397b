// What the pages say the lessons do, against the lessons' own code: how often
// the dealt exercises show each kind of hand, and where the pair-value
// exercises draw their lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageFile.h"
#include "engine/HandEvaluator.h"
#include "lessons/CardIdentity.h"
#include "lessons/Deck.h"
#include "lessons/LessonRules.h"
#include "platform/Services.h"

namespace tutor::testing {
namespace {

using poker::HandCategory;

// ---- The deal of a five-card hand: a fill and one shuffle pass ----------

// Five deck positions (or keys), in ascending order.
using FiveSet = std::array<int, 5>;

constexpr int kSets = 2598960;  // 52 choose 5

std::int64_t choose(int n, int k) {
    if (k < 0 || n < k) return 0;
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// The colex rank of an ascending five-set, 0 .. kSets - 1.
class FiveSetIndex {
  public:
    FiveSetIndex() {
        for (int n = 0; n < 52; ++n)
            for (int k = 0; k < 5; ++k) table_[n][k] = static_cast<int>(choose(n, k + 1));
    }
    int operator()(const FiveSet& s) const {
        return table_[s[0]][0] + table_[s[1]][1] + table_[s[2]][2] + table_[s[3]][3] +
               table_[s[4]][4];
    }

  private:
    int table_[52][5];
};

FiveSet sorted(FiveSet s) {
    std::sort(s.begin(), s.end());
    return s;
}

// A shuffle pass swaps position i with partner j, for i = 0 .. 51 in turn.
// Read backwards, the pass takes the five positions a deal reads to the five
// positions their cards held before it; after a fill a position is its key.
FiveSet keysBehind(FiveSet positions, const std::array<int, 52>& partners) {
    for (int i = 51; i >= 0; --i)
        for (int& p : positions) {
            if (p == i)
                p = partners[i];
            else if (p == partners[i])
                p = i;
        }
    return sorted(positions);
}

// A source that hands the pass the draws of a chosen list of partners.
class ScriptedPartners : public RandomSource {
  public:
    explicit ScriptedPartners(const std::array<int, 52>& partners) : partners_(partners) {}
    void reseedFromClock() override {}
    float nextUniform() override {
        return (static_cast<float>(partners_[next_++ % 52]) + 0.5f) / 51.0f;
    }

  private:
    std::array<int, 52> partners_;
    std::size_t next_ = 0;
};

// The chance of every set of five keys at positions 0..4 after a fill and one
// shuffle pass, each partner 0..50 equally likely, by colex rank. Exact, not
// sampled: the pass is worked backwards over all five-sets of positions.
std::vector<double> firstFiveKeys(const FiveSetIndex& index) {
    std::vector<FiveSet> sets(kSets);
    {
        FiveSet s;
        for (s[4] = 4; s[4] < 52; ++s[4])
            for (s[3] = 3; s[3] < s[4]; ++s[3])
                for (s[2] = 2; s[2] < s[3]; ++s[2])
                    for (s[1] = 1; s[1] < s[2]; ++s[1])
                        for (s[0] = 0; s[0] < s[1]; ++s[0]) sets[index(s)] = s;
    }
    constexpr int kPartners = 51;  // floor(u * 51) for u in [0, 1)
    std::vector<double> p(kSets, 0.0), q(kSets, 0.0);
    p[index({0, 1, 2, 3, 4})] = 1.0;
    for (int i = 51; i >= 0; --i) {
        std::fill(q.begin(), q.end(), 0.0);
        for (int n = 0; n < kSets; ++n) {
            const double w = p[n];
            if (w == 0.0) continue;
            const FiveSet& s = sets[n];
            const double each = w / kPartners;
            std::uint64_t held = 0;
            for (int x : s) held |= std::uint64_t{1} << x;
            // Partner j moves a card across the set only when exactly one of
            // i and j is in it; otherwise the set stays as it is.
            auto move = [&](int out, int in) {
                // s without out, with in put in its place in the order.
                FiveSet moved{};
                int k = 0;
                bool placed = false;
                for (int x : s) {
                    if (x == out) continue;
                    if (!placed && in < x) {
                        moved[k++] = in;
                        placed = true;
                    }
                    moved[k++] = x;
                }
                if (!placed) moved[k] = in;
                q[index(moved)] += each;
            };
            int moves = 0;
            if ((held >> i) & 1u) {
                for (int j = 0; j < kPartners; ++j) {
                    if ((held >> j) & 1u) continue;
                    move(i, j);
                    ++moves;
                }
            } else {
                for (int x : s) {
                    if (x >= kPartners) continue;
                    move(x, i);
                    ++moves;
                }
            }
            const int stays = kPartners - moves;
            q[n] += each * stays;
        }
        std::swap(p, q);
    }
    return p;
}

// The chance of each hand category of a plain deal (dealHand1 without the
// bias loop), from the exact distribution of its five keys.
std::map<std::int16_t, double> plainDealCategories() {
    const FiveSetIndex index;
    const std::vector<double> chance = firstFiveKeys(index);
    KeyOfCardTable keyOfCard{};
    fillKeyOfCard(keyOfCard);
    std::array<poker::CardRec, 52> cardOf{};
    for (int key = 0; key < 52; ++key) cardOf[key] = *cardOfKey(key, keyOfCard);

    std::map<std::int16_t, double> categories;
    int failures = 0;
    const poker::ErrorReporter report = [&failures](const std::string&) { ++failures; };
    FiveSet s;
    for (s[4] = 4; s[4] < 52; ++s[4])
        for (s[3] = 3; s[3] < s[4]; ++s[3])
            for (s[2] = 2; s[2] < s[3]; ++s[2])
                for (s[1] = 1; s[1] < s[2]; ++s[1])
                    for (s[0] = 0; s[0] < s[1]; ++s[0]) {
                        const double w = chance[index(s)];
                        if (w == 0.0) continue;
                        const poker::Hand hand = {cardOf[s[0]], cardOf[s[1]], cardOf[s[2]],
                                                  cardOf[s[3]], cardOf[s[4]]};
                        categories[poker::code(poker::EvaluatePokerHand(hand, report))] += w;
                    }
    EXPECT_EQ(failures, 0);
    return categories;
}

// What Start 1B or 2B leaves in hand 1: a bias draw r of 1..6, each 1/6; for
// r = 1..3 the deal is repeated until the table accepts its category. (The
// cap on repeats is never reached in practice: its chance is below 1e-20.)
std::map<std::int16_t, double> biasedDealCategories(const std::map<std::int16_t, double>& plain,
                                                    BiasTable table) {
    std::map<std::int16_t, double> seen;
    for (int r = 1; r <= 6; ++r) {
        double accepted = 0;
        for (const auto& [code, p] : plain)
            if (biasAccepts(table, r, code)) accepted += p;
        for (const auto& [code, p] : plain)
            if (biasAccepts(table, r, code)) seen[code] += p / accepted / 6.0;
    }
    return seen;
}

// "About once in n deals", n rounded to a whole number.
QString oneIn(double p) {
    return QString::number(std::llround(1.0 / p));
}

class DealtHands : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        plain_ = new std::map<std::int16_t, double>(plainDealCategories());
    }
    static void TearDownTestSuite() {
        delete plain_;
        plain_ = nullptr;
    }
    static std::map<std::int16_t, double>* plain_;
};

std::map<std::int16_t, double>* DealtHands::plain_ = nullptr;

// The backward reading of the pass is the pass itself: for chosen partners,
// the keys it predicts at positions 0..4 are the keys the program's shuffle
// leaves there.
TEST(DealtHandsModel, ReadsTheShufflePassBackwards) {
    std::mt19937 generator(20240611u);
    std::uniform_int_distribution<int> partner(0, 50);
    for (int round = 0; round < 200; ++round) {
        std::array<int, 52> partners{};
        for (int& j : partners) j = partner(generator);
        ScriptedPartners source(partners);
        Deck deck{};
        fillDeck(deck);
        shuffleDeck(deck, source);
        const FiveSet dealt = sorted({deck[0], deck[1], deck[2], deck[3], deck[4]});
        ASSERT_EQ(dealt, keysBehind({0, 1, 2, 3, 4}, partners)) << "round " << round;
    }
}

TEST_F(DealtHands, TheExactChancesAddUpAndDifferFromAFairDeck) {
    double total = 0;
    for (const auto& [code, p] : *plain_) total += p;
    EXPECT_NEAR(total, 1.0, 1e-9);
    // The pass is not a fair shuffle: neighbouring keys, of one suit, stay
    // together a little more often, and flushes come about a quarter more.
    const double fairFlush = 5108.0 / kSets;
    EXPECT_GT(plain_->at(poker::code(HandCategory::Flush)), 1.2 * fairFlush);
}

// The dealt exercises steer half the deals: r = 1..3 of the six draws refuse
// a high card.
TEST(DealtHandsBias, HalfTheDrawsAreSteered) {
    for (BiasTable table : {BiasTable::HandNames, BiasTable::Rankings}) {
        int steered = 0;
        for (int r = 1; r <= 6; ++r)
            if (!biasAccepts(table, r, poker::code(HandCategory::HighCard))) ++steered;
        EXPECT_EQ(steered, 3);
    }
    EXPECT_TRUE(readPageText("usage.html").contains("about half the deals are steered"));
    EXPECT_TRUE(readPageText("quiz1.html").contains("steer about half the deals"));
}

TEST_F(DealtHands, PagesGiveHowOftenPokerHandNamesDealsEachHand) {
    const auto seen = biasedDealCategories(*plain_, BiasTable::HandNames);
    auto p = [&seen](HandCategory c) {
        const auto it = seen.find(poker::code(c));
        return it == seen.end() ? 0.0 : it->second;
    };

    const QString usage =
        QStringLiteral(
            "in Poker Hand Names these come about once in %1 and once in %2 deals. A straight "
            "comes about once in %3 deals, a flush once in %4, a full house once in %5;")
            .arg(oneIn(p(HandCategory::ThreeOfAKind)), oneIn(p(HandCategory::TwoPair)),
                 oneIn(p(HandCategory::Straight)), oneIn(p(HandCategory::Flush)),
                 oneIn(p(HandCategory::FullHouse)));
    EXPECT_TRUE(readPageText("usage.html").contains(usage))
        << "usage.html should say: " << usage.toStdString();

    const double pairOrHighCard = p(HandCategory::Pair) + p(HandCategory::HighCard);
    const QString quiz1 =
        QStringLiteral(
            "in Poker Hand Names %1 deals in 10 are still a pair or a high card, and a flush or "
            "a full house comes only about once in %2 and once in %3 deals")
            .arg(QString::number(std::llround(10 * pairOrHighCard)), oneIn(p(HandCategory::Flush)),
                 oneIn(p(HandCategory::FullHouse)));
    EXPECT_TRUE(readPageText("quiz1.html").contains(quiz1))
        << "quiz1.html should say: " << quiz1.toStdString();

    // "Mostly three of a kind and two pair": together they are most of what
    // the steering adds over the plain deal.
    const auto added = [&](HandCategory c) { return p(c) - plain_->at(poker::code(c)); };
    double strongerAdded = 0;
    for (HandCategory c : {HandCategory::StraightFlush, HandCategory::FourOfAKind,
                           HandCategory::FullHouse, HandCategory::Flush, HandCategory::Straight,
                           HandCategory::ThreeOfAKind, HandCategory::TwoPair})
        strongerAdded += added(c);
    EXPECT_GT(added(HandCategory::ThreeOfAKind) + added(HandCategory::TwoPair),
              0.75 * strongerAdded);
}

// ---- Pre-Flop Pair Value: the labels of the two exercises --------------

// The lowest value 0..100 that a predicate accepts, or -1.
template <typename Accepts>
int lowestAccepted(Accepts accepts) {
    for (int v = 0; v <= 100; ++v)
        if (accepts(v)) return v;
    return -1;
}

TEST(PairValueLabels, UsagePageGivesTheLinesOfBothExercises) {
    const char* names[] = {"Very Good", "Good", "Average", "Bad"};
    QStringList picked, dealt;
    for (int label = 2; label <= 5; ++label) {
        const QString name = QString::fromLatin1(names[label - 2]);
        const int fromA = lowestAccepted([label](int v) { return pickedPairLabel(v) == label; });
        const int fromB = lowestAccepted([label](int v) { return pairAnswerRight(label, v); });
        picked << name + " from " + QString::number(fromA);
        dealt << name + " from " + QString::number(fromB);
    }
    // Below the last line both exercises say Very Bad (label 6).
    EXPECT_EQ(pickedPairLabel(0), 6);
    EXPECT_TRUE(pairAnswerRight(6, 0));

    const QString expected =
        "Exercise #1 shows " + picked.join(", ") + "; Exercise #2 counts " + dealt.join(", ") + ".";
    EXPECT_TRUE(readPageText("usage.html").contains(expected))
        << "usage.html should say: " << expected.toStdString();
}

}  // namespace
}  // namespace tutor::testing
