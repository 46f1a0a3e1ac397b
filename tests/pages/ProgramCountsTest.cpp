// Counts the pages give of the program itself (the sample game's steps, the
// chapters of the tree, the lessons, the keys and labels of the lesson panel)
// against the program's own data, so that the program and its pages cannot
// drift apart unnoticed.
#include <functional>
#include <set>
#include <string>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "PageFile.h"
#include "engine/KeyedCollection.h"
#include "engine/PreflopList.h"
#include "lessons/CardIdentity.h"
#include "lessons/LessonControls.h"
#include "lessons/LessonRules.h"
#include "mainwindow/LessonTree.h"
#include "samplegame/DemoScript.h"

namespace tutor::testing {
namespace {

// A count as the pages write it: a word up to twenty, digits above.
int countWritten(const QString& written) {
    static const QStringList words = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    const qsizetype word = words.indexOf(written.toLower());
    if (word >= 0) return static_cast<int>(word);
    bool ok = false;
    const int number = QString(written).remove(',').toInt(&ok);
    return ok ? number : -1;
}

const LessonNode* chapter(const char* text) {
    const LessonNode* node = lessonNodeByText(QString::fromUtf8(text));
    EXPECT_NE(node, nullptr) << text;
    return node;
}

int nodesWhere(const std::function<bool(const LessonNode&)>& holds) {
    int n = 0;
    for (const LessonNode& node : lessonNodes()) n += holds(node);
    return n;
}

int chapters() {
    return nodesWhere([](const LessonNode& n) { return n.parent == 0; });
}

int topicsOf(const char* chapterText) {
    const LessonNode* c = chapter(chapterText);
    return c ? nodesWhere([c](const LessonNode& n) { return n.parent == c->index; }) : -1;
}

bool isLesson(const LessonNode& node) {
    return node.setUp != LessonSetUp::None;
}

int lessonsOf(const char* chapterText) {
    const LessonNode* c = chapter(chapterText);
    return c ? nodesWhere([c](const LessonNode& n) { return n.parent == c->index && isLesson(n); })
             : -1;
}

// A topic opens a page, a lesson on the lesson panel, or the sample game.
int kindsOfTopic() {
    std::set<int> kinds;
    for (const LessonNode& node : lessonNodes()) {
        if (node.parent == 0) continue;
        kinds.insert(node.page                                    ? 0
                     : isLesson(node)                             ? 1
                     : node.action == NodeAction::SampleGameStart ? 2
                                                                  : 3);
    }
    return static_cast<int>(kinds.size());
}

// The names of the lesson panel's list of hands, as it is first built.
int handNames() {
    int n = 0;
    for (int i = 0; i < kNameLabelCount; ++i) n += *nameLabelDesignCaption(i) != '\0';
    return n;
}

int startingHandsListed() {
    poker::KeyedCollection list;
    poker::load169(list, TUTOR_DATA_DIR,
                   [](const std::string& message) { ADD_FAILURE() << message; });
    return static_cast<int>(list.count());
}

int pairValueLabels() {
    std::set<int> labels;
    for (int v = 0; v <= 100; ++v) labels.insert(pickedPairLabel(v));
    return static_cast<int>(labels.size());
}

// A sentence of a page with the count in it captured, and what the program
// has for that count.
struct CountClaim {
    const char* page;
    const char* sentence;
    int programs;
    const char* what;
};

std::vector<CountClaim> countClaims() {
    const int names = handNames();
    return {
        {"usage.html", R"(After the last of the (\w+) steps)", demo::kSteps,
         "steps of the sample game"},
        {"usage.html", R"(a poker table with (\w+) players)", demo::kSeats, "seats of the game"},
        {"usage.html", R"(an? (\w+)-seat table)", demo::kSeats, "seats of the game"},
        {"usage.html", R"(The tree holds (\w+) chapters)", chapters(), "chapters of the tree"},
        {"usage.html", R"(There are (\w+) kinds of topic)", kindsOfTopic(), "kinds of topic"},
        {"usage.html", R"(All (\w+) interactive lessons)",
         nodesWhere([](const LessonNode& n) { return isLesson(n); }), "lessons of the tree"},
        {"usage.html", R"(a keyboard of (\w+) cards)", kKeyCount, "keys of the card keyboard"},
        {"usage.html", R"(one key for each of the (\w+) cards)", kKeyCount,
         "keys of the card keyboard"},
        {"usage.html", R"(in the list of (\w+) hand names)", names, "hand names of the panel"},
        {"quiz1.html", R"(The (\w+) lessons of this chapter)", lessonsOf("Interactive Lesson I"),
         "lessons under Interactive Lesson I"},
        {"quiz1.html", R"(the (\w+) hand names of Poker Hands)", names, "hand names of the panel"},
        {"quiz2.html", R"(The (\w+) topics are in the tree)", topicsOf("Interactive Lesson II"),
         "topics under Interactive Lesson II"},
        {"quiz2.html", R"(among all (\w+) different starting hands)", startingHandsListed(),
         "starting hands of the pre-flop list"},
        {"quiz2.html", R"(with one of (\w+) labels)", pairValueLabels(),
         "labels of Starting Pair Awareness"},
        {"basics.html", R"(The (\w+) kinds of five-card hand)", names, "hand names of the panel"},
        {"rank.html", R"(exactly one of (\w+) kinds of hand)", names, "hand names of the panel"},
        {"rank.html", R"(The (\w+) main rows add up)", names, "hand names of the panel"},
        {"terms.html", R"(The (\w+) hands are shown)", names, "hand names of the panel"},
        {"enjoy.html", R"(The (\w+) poker hands)", names, "hand names of the panel"},
    };
}

TEST(ProgramCounts, PagesGiveTheProgramsOwnCounts) {
    for (const CountClaim& claim : countClaims()) {
        const QRegularExpression sentence(QString::fromUtf8(claim.sentence));
        ASSERT_TRUE(sentence.isValid()) << claim.sentence;
        const QRegularExpressionMatch m =
            sentence.match(readPageText(QString::fromUtf8(claim.page)));
        if (!m.hasMatch()) {
            ADD_FAILURE() << claim.page << " no longer says \"" << claim.sentence << "\"";
            continue;
        }
        EXPECT_EQ(countWritten(m.captured(1)), claim.programs)
            << claim.page << ": \"" << m.captured().toStdString() << "\", but the program has "
            << claim.programs << " " << claim.what;
    }
}

}  // namespace
}  // namespace tutor::testing
