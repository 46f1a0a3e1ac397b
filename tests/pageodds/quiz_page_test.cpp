// What the Interactive Lesson II page says about the lessons, checked against
// the lessons themselves: the best-hand answers it quotes, the pre-flop ranks
// and value bands, and the sample game's stakes, seats and steps.
#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OddsFigures.h"
#include "PageCards.h"
#include "PageText.h"
#include "engine/KeyedCollection.h"
#include "engine/PreflopList.h"
#include "lessons/BoardAnalysis.h"
#include "lessons/LessonRules.h"
#include "samplegame/DemoScript.h"

using oddsfigures::numberWord;

namespace {

// Value labels of the Pre-Flop Pair Value screen, by name label index.
constexpr int kGood = 3;
constexpr int kAverage = 4;
constexpr int kBad = 5;

// Runs of blanks folded to one, as the page pane shows a quoted answer.
std::string folded(const std::string& text) {
    static const std::regex blanks(" +");
    return std::regex_replace(text, blanks, " ");
}

// The board keys of cards written on the page ("3♣ 3 ♦ 7♠ ..."): keyboard
// rows clubs, diamonds, spades, hearts (the written cards' suit order);
// columns 2 to ace.
std::vector<int> boardKeys(const std::string& text) {
    std::vector<int> keys;
    for (const auto& [rank, suit] : pagecards::cardsIn(text)) keys.push_back(13 * suit + rank);
    return keys;
}

// The lesson's answer for a dealt board: the board keys are the disabled ones.
std::string lessonAnswer(const std::vector<int>& board) {
    const tutor::KeyCaptions captions = tutor::keyCaptions();
    tutor::KeyStates enabled;
    enabled.fill(true);
    tutor::BoardLabels labels;
    for (std::size_t i = 0; i < board.size(); ++i) {
        enabled[static_cast<std::size_t>(board[i])] = false;
        labels[i] = captions[static_cast<std::size_t>(board[i])];
    }
    return tutor::bestHandAnswer(labels, tutor::IsFlushPossible(enabled, captions),
                                 [](const std::string& message) { ADD_FAILURE() << message; });
}

class QuizPage : public ::testing::Test {
  protected:
    void SetUp() override {
        html = pagetext::readPage("quiz2.html");
        text = pagetext::visibleText(html);
    }
    // The best-hand examples: each quoted answer with the board it names.
    struct Example {
        std::string quoted;
        std::vector<int> board;
    };
    std::vector<Example> bestHandExamples() const {
        std::vector<Example> examples;
        const std::size_t from = html.find("<ul id=\"bestexamples\">");
        if (from == std::string::npos) return examples;
        const std::string list = html.substr(from, html.find("</ul>", from) - from);
        static const std::regex item("<li><i>([^<]*)</i>([\\s\\S]*?)</li>");
        for (std::sregex_iterator m(list.begin(), list.end(), item), e; m != e; ++m)
            examples.push_back(
                {pagetext::visibleText((*m)[1]), boardKeys(pagetext::visibleText((*m)[2]))});
        return examples;
    }

    std::string html;
    std::string text;
};

// Boards of two pairs: the answer on them is the one learners doubt.
bool isTwoPairBoard(const std::vector<int>& board) {
    int ofRank[13] = {}, pairs = 0;
    for (int key : board) pairs += ++ofRank[key % 13] == 2;
    return pairs == 2;
}

}  // namespace

// Each example of the best-hand list names a board and quotes the answer;
// the lesson must give that answer for that board.
TEST_F(QuizPage, BestHandExamplesAreTheLessonsAnswers) {
    const std::vector<Example> examples = bestHandExamples();
    bool twoPairBoard = false;
    for (const Example& example : examples) {
        SCOPED_TRACE(example.quoted);
        ASSERT_EQ(example.board.size(), 5u);
        EXPECT_EQ(example.quoted, folded(lessonAnswer(example.board)));
        twoPairBoard = twoPairBoard || isTwoPairBoard(example.board);
    }
    EXPECT_GE(examples.size(), 3u);
    EXPECT_TRUE(twoPairBoard) << "the answer on a board of two pairs is the one learners doubt";
}

TEST_F(QuizPage, PreflopRanksAreTheListsValues) {
    poker::KeyedCollection list;
    poker::load169(list, TUTOR_DATA_DIR,
                   [](const std::string& message) { ADD_FAILURE() << message; });
    const int aces = poker::PreflopValue(list, "AA", false);
    const int worst = poker::PreflopValue(list, "32", false);
    EXPECT_NE(text.find("from a pair of aces (" + std::to_string(aces) + ")"), std::string::npos);
    EXPECT_NE(text.find("a three and a two of different suits (" + std::to_string(worst) + ")"),
              std::string::npos);
    EXPECT_EQ(aces, 100);
    EXPECT_EQ(worst, 0);

    // The quoted message is one that some starting hand produces.
    static const std::regex quoted("Preflop rank is (\\d+)%");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, quoted));
    bool reached = false;
    for (int position = 1; position <= 169; ++position)
        reached = reached || poker::PositionValue(position) == std::stoi(m[1].str());
    EXPECT_TRUE(reached) << m[0];
}

// Exercise #1 lights a label by one set of bands, Exercise #2 judges the
// answer by another; the page gives both lower bounds.
TEST_F(QuizPage, ValueBandsOfTheTwoExercisesAreTheLessons) {
    auto lowest = [](auto holds) {
        for (int v = 0; v <= 100; ++v)
            if (holds(v)) return v;
        return -1;
    };
    auto picked = [&](int label) {
        return std::to_string(lowest([=](int v) { return tutor::pickedPairLabel(v) == label; }));
    };
    auto judged = [&](int label) {
        return std::to_string(lowest([=](int v) { return tutor::pairAnswerRight(label, v); }));
    };
    const std::string expected = "here Good starts at " + judged(kGood) + ", Average at " +
                                 judged(kAverage) + " and Bad at " + judged(kBad) + ", not at " +
                                 picked(kGood) + ", " + picked(kAverage) + " and " + picked(kBad) +
                                 " as in Exercise #1";
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

TEST_F(QuizPage, SampleGameIsTheScriptsHand) {
    const std::string stakes = "50c/$1";
    ASSERT_NE(tutor::demo::step(1).commentary.find(stakes), std::string::npos);
    EXPECT_NE(text.find("low-limit " + stakes + " Texas Hold'em at a table of " +
                        numberWord(tutor::demo::kSeats) + " players"),
              std::string::npos);
    EXPECT_NE(text.find("After the last of the " + std::to_string(tutor::demo::kSteps) +
                        " steps the button reads Replay"),
              std::string::npos);
}

namespace {

const char* const kRankLetters[] = {"2", "3",  "4", "5", "6", "7", "8",
                                    "9", "10", "J", "Q", "K", "A"};
const char* const kRankPlurals[] = {"twos",   "threes", "fours", "fives", "sixes",
                                    "sevens", "eights", "nines", "tens",  "jacks",
                                    "queens", "kings",  "aces"};

// The best full house two pocket cards can make with a board, as (rank of
// the three, rank of the pair), with the pocket ranks that make it; ranks
// 0 (two) to 12 (ace). Worked out from rank counts alone, independently of
// the lesson: four of a kind is left out, as the lesson stops at the full house.
struct BestFullHouse {
    int three = -1, pair = -1;
    std::vector<std::pair<int, int>> pockets;
};

BestFullHouse bestFullHouse(const std::vector<int>& board) {
    int onBoard[13] = {};
    for (int key : board) ++onBoard[key % 13];
    BestFullHouse best;
    for (int low = 0; low < 13; ++low)
        for (int high = low; high < 13; ++high) {
            int count[13];
            std::copy(std::begin(onBoard), std::end(onBoard), count);
            ++count[low];
            ++count[high];
            if (count[low] > 4 || count[high] > 4) continue;
            int three = -1, pair = -1;
            for (int r = 12; r >= 0 && three < 0; --r)
                if (count[r] == 3) three = r;
            for (int r = 12; r >= 0 && three >= 0 && pair < 0; --r)
                if (r != three && count[r] >= 2) pair = r;
            if (pair < 0 || std::count(std::begin(count), std::end(count), 4) > 0) continue;
            if (std::make_pair(three, pair) > std::make_pair(best.three, best.pair))
                best = {three, pair, {}};
            if (three == best.three && pair == best.pair) best.pockets.emplace_back(high, low);
        }
    return best;
}

}  // namespace

// "Any K makes a full house" names the three of a kind to make; the page
// must say which pocket makes the best full house on that board, and say it right.
TEST_F(QuizPage, TwoPairExampleNamesTheBestFullHouse) {
    for (const Example& example : bestHandExamples()) {
        if (!isTwoPairBoard(example.board)) continue;
        const BestFullHouse best = bestFullHouse(example.board);
        ASSERT_EQ(best.pockets.size(), 1u) << "one pocket makes the best full house";
        const auto [high, low] = best.pockets.front();
        const std::string claim = std::string(kRankLetters[high]) + "-" + kRankLetters[low] +
                                  " makes the best one, " + kRankPlurals[best.three] + " full of " +
                                  kRankPlurals[best.pair];
        EXPECT_NE(text.find(claim), std::string::npos)
            << "quiz2.html should say \"" << claim << '"';
        return;
    }
    FAIL() << "no example on a board of two pairs";
}

// The pre-flop rating ranks hands against one random hand, the guide is for
// a full table: the pages that meet both quote the lesson's label of hands
// the two judge differently (the same label in both exercises), and the
// guide's playing groups leave out K-J offsuit.
TEST(PreflopPages, TheLessonsRatingsOfHandsTheGuideJudgesOtherwiseAreQuotedRight) {
    poker::KeyedCollection list;
    poker::load169(list, TUTOR_DATA_DIR,
                   [](const std::string& message) { ADD_FAILURE() << message; });
    auto labelOf = [&list](const std::string& hand, bool suited) -> std::string {
        static const char* const names[] = {"Very Good", "Good", "Average", "Bad", "Very Bad"};
        const int value = poker::PreflopValue(list, hand, suited);
        const int label = tutor::pickedPairLabel(value);
        if (label < 2 || label > 6 || !tutor::pairAnswerRight(label, value))
            return "no single label";
        return names[label - 2];
    };
    const std::string kingJack = labelOf("KJ", false);
    const std::string deuces = labelOf("22", false);
    EXPECT_EQ(labelOf("76", true), deuces) << "the page gives 2-2 and 7-6 suited one label";

    const std::string guide = pagetext::readPage("txprestrategy.html");
    const std::string table =
        guide.substr(guide.find("<table>"), guide.find("</table>") - guide.find("<table>"));
    const std::string played = table.substr(0, table.find("Everything else"));
    EXPECT_FALSE(std::regex_search(played, std::regex("K-J(?! suited)")))
        << "the guide plays K-J offsuit";
    EXPECT_NE(played.find("6-6 to 2-2"), std::string::npos);
    EXPECT_NE(pagetext::visibleText(guide).find("it rates K-J offsuit " + kingJack +
                                                ", but 2-2 and 7-6 suited " + deuces + "."),
              std::string::npos)
        << "txprestrategy.html should quote K-J offsuit as " << kingJack
        << ", 2-2 and 7-6 suited as " << deuces;
    const std::string quiz = pagetext::visibleText(pagetext::readPage("quiz2.html"));
    EXPECT_NE(quiz.find("folds K-J offsuit, which this lesson rates " + kingJack + "."),
              std::string::npos)
        << "quiz2.html should quote K-J offsuit as " << kingJack;
}
