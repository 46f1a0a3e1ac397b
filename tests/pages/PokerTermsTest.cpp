// Poker Terms against the words the pages use: every poker term of the
// vocabulary below that a page uses has its own entry on terms.html.
#include <set>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include "PageFile.h"

namespace tutor::testing {
namespace {

// The poker words of the pages: the entry that explains each (its headword
// on terms.html) and the forms a page may use it in, as a pattern over the
// page's text in lower case. A page writer who brings in a new term adds it
// here and to terms.html. Plain words that are also poker words ("check",
// "turn", "set") match in their everyday sense too; their entries exist
// anyway, so that costs nothing.
struct Term {
    const char* headword;
    const char* forms;
};

const Term kVocabulary[] = {
    {"Aggressive", "aggressive"},
    {"All-in", "all-in|all in"},
    {"Ante", "antes?"},
    {"Bad beat", "bad beats?"},
    {"Bet", "bets?|betting"},
    {"Betting round", "betting rounds?|rounds? of betting"},
    {"Big bet", "big bets?"},
    {"Big blind", "big blinds?"},
    {"Blinds", "blinds?"},
    {"Bluff", "bluff(s|ed|ing)?"},
    {"Board", "boards?"},
    {"Bot", "bots?"},
    {"Bring-in", "bring-in"},
    {"Burn card", "burn(s|t|ed)?"},
    {"Button", "button|dealer button"},
    {"Call", "call(s|ed|ing)?"},
    {"Cap", "caps?|capped"},
    {"Cash game", "cash games?"},
    {"Check", "check(s|ed|ing)?"},
    {"Check behind", "check(s|ed|ing)? behind"},
    {"Check-raise", "check-rais(e|es|ing)"},
    {"Chip dumping", "chip dumping"},
    {"Collusion", "collusion|collud(e|ing)"},
    {"Community cards", "community cards?"},
    {"Connectors", "connectors|connected cards"},
    {"Continuation bet", "continuation bets?"},
    {"Cutoff", "cutoff"},
    {"Draw", "draws?|drawing|draw poker"},
    {"Dry board", "dry boards?"},
    {"Flop", "flops?"},
    {"Flush", "flush(es)?"},
    {"Fold", "fold(s|ed|ing)?"},
    {"Forced bet", "forced bets?"},
    {"Four of a kind", "four of a kind"},
    {"Free card", "free cards?"},
    {"Freeroll", "freerolls?"},
    {"Full house", "full houses?"},
    {"Gutshot", "gutshot|inside straight draw"},
    {"Hand history", "hand histor(y|ies)"},
    {"Heads-up", "heads-up"},
    {"Heads-up display", "heads-up display"},
    {"Hi-lo", "hi-lo"},
    {"High card", "high card|ace[- ]high"},
    {"Hole cards", "hole cards?|pocket cards?"},
    {"Implied odds", "implied odds"},
    {"Kicker", "kickers?"},
    {"Limit", "limits?"},
    {"Limp", "limp(s|ed|ing)?"},
    {"Lowball", "lowball"},
    {"Muck", "muck(s|ed)?"},
    {"No limit", "no[- ]limit"},
    {"Nuts", "nuts"},
    {"Odds", "odds|to 1 (against|on)"},
    {"Offsuit", "offsuit"},
    {"One pair", "one pair"},
    {"Open-ended", "open-ended"},
    {"Outs", "outs|an out"},
    {"Overcard", "overcards?"},
    {"Paired board", "paired boards?"},
    {"Play money", "play[- ]money"},
    {"Playing the board", "play(ing)? the board"},
    {"Pocket pair", "pocket pairs?"},
    {"Position", "positions?"},
    {"Pot", "pots?"},
    {"Pot limit", "pot[- ]limit"},
    {"Pot odds", "pot odds"},
    {"Preflop", "pre-?flop"},
    {"Raise", "rais(e|es|ed|ing)|re-raises?"},
    {"Rake", "rake"},
    {"Range", "ranges?"},
    {"River", "rivers?"},
    {"Royal flush", "royal flush(es)?"},
    {"Runner-runner", "runner[- ]runner"},
    {"Semi-bluff", "semi-bluffs?"},
    {"Set", "sets?"},
    {"Showdown", "showdowns?"},
    {"Side pot", "side pots?"},
    {"Slow play", "slow[- ]play(s|ed|ing)?"},
    {"Slow-roll", "slow-roll(s|ed|ing)?"},
    {"Small bet", "small bets?"},
    {"Small blind", "small blinds?"},
    {"Split pot", "split(s|ting)?|split pots?"},
    {"Stack", "stacks?"},
    {"Stakes", "stakes"},
    {"Straight", "straights?"},
    {"Straight flush", "straight flush(es)?"},
    {"Stud", "stud"},
    {"Suited", "suited"},
    {"Tell", "tells?"},
    {"Three of a kind", "three of a kind"},
    {"Tight", "tight"},
    {"Tilt", "tilt"},
    {"Time bank", "time banks?"},
    {"Top pair", "top pair"},
    {"Tournament", "tournaments?"},
    {"Tracker", "trackers?"},
    {"Trips", "trips"},
    {"Turn", "turns?|fourth street"},
    {"Two pair", "two pairs?"},
    {"Under the gun", "under the gun"},
    {"Wet board", "wet boards?"},
    {"Wheel", "wheel"},
    {"Wild card", "wild cards?"},
};

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

// The headwords of terms.html in page order: the first cells of its table of
// "Term" and "Meaning".
QStringList headwordsOnThePage() {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(readPageBytes("terms.html")));
    QStringList headwords;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table || table->columns() != 2 || cellText(table, 0, 0) != "Term") continue;
        for (int row = 1; row < table->rows(); ++row) headwords << cellText(table, row, 0);
    }
    return headwords;
}

QRegularExpression formsOf(const Term& term) {
    return QRegularExpression(
        QStringLiteral("(?<![\\w-])(?:%1)(?![\\w-])").arg(QString::fromUtf8(term.forms)));
}

TEST(PokerTerms, EveryEntryIsInTheVocabularyInAlphabeticalOrder) {
    const QStringList headwords = headwordsOnThePage();
    ASSERT_GE(headwords.size(), 40) << "no table of terms on terms.html";
    std::set<QString> vocabulary;
    for (const Term& term : kVocabulary) vocabulary.insert(QString::fromUtf8(term.headword));
    for (qsizetype i = 0; i < headwords.size(); ++i) {
        EXPECT_TRUE(vocabulary.count(headwords[i]))
            << headwords[i].toStdString() << " is on terms.html but not in this vocabulary";
        if (i > 0) {
            EXPECT_LT(headwords[i - 1].compare(headwords[i], Qt::CaseInsensitive), 0)
                << headwords[i - 1].toStdString() << " comes before " << headwords[i].toStdString();
        }
    }
}

TEST(PokerTerms, VocabularyPatternsAreValid) {
    for (const Term& term : kVocabulary) EXPECT_TRUE(formsOf(term).isValid()) << term.headword;
}

class PageTerms : public ::testing::TestWithParam<std::string> {};

TEST_P(PageTerms, EveryPokerTermItUsesIsExplained) {
    const QString fileName = QString::fromStdString(GetParam());
    const QString text = readPageText(fileName).toLower();
    ASSERT_FALSE(text.isEmpty()) << "missing or empty: " << GetParam();
    const QStringList headwords = headwordsOnThePage();
    for (const Term& term : kVocabulary) {
        const QRegularExpressionMatch use = formsOf(term).match(text);
        if (!use.hasMatch()) continue;
        EXPECT_TRUE(headwords.contains(QString::fromUtf8(term.headword)))
            << GetParam() << " says \"" << use.captured().toStdString()
            << "\", but terms.html has no entry " << term.headword << ": \"..."
            << text.mid(std::max<qsizetype>(0, use.capturedStart() - 40), 90).toStdString()
            << "...\"";
    }
}

std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (const QString& name : lessonPageNames()) names.push_back(name.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Tree, PageTerms, ::testing::ValuesIn(pageNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace tutor::testing
