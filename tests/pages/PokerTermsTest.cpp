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
    {"Action", "actions?"},
    {"Aggressive", "aggressive"},
    {"All-in", "all-in|all in"},
    {"Ante", "antes?"},
    {"Bad beat", "bad beats?"},
    {"Behind", "(everyone|anyone|players?|those) behind|behind (you|him|her|them)"},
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
    {"Check", "check(s|ed|ing)?|chk"},
    {"Check behind", "check(s|ed|ing)? behind"},
    {"Check-raise", "check-rais(e|es|ed|ing)"},
    {"Chip dumping", "chip dumping"},
    {"Client", "clients?"},
    {"Collusion", "collusion|collud(e|es|ed|ing)"},
    {"Community cards", "community cards?|shared cards?"},
    {"Connectors", "connectors|connected cards"},
    {"Continuation bet", "continuation bets?"},
    {"Cutoff", "cutoff"},
    {"Dealer", "dealers?"},
    {"Defend the blinds", "defend(s|ed|ing)? (your|the|his|her|their|a) blinds?"},
    {"Deuce", "deuces?(-to-seven)?"},
    {"Draw", "draws?|drawing|draw poker|(four|4) (cards )?to an? (flush|straight|str8)"},
    {"Dry board", "dry boards?"},
    {"Edge", "edges?"},
    {"Flop", "flops?"},
    {"Flush", "flush(es)?"},
    {"Fold", "fold(s|ed|ing)?"},
    {"Forced bet", "forced bets?"},
    {"Four of a kind", "(four|4) of a kind"},
    {"Free card", "free cards?"},
    {"Freeroll", "freerolls?"},
    {"Full house",
     "full houses?|(aces|kings|queens|jacks|tens|nines|eights|sevens|sixes|fives|"
     "fours|threes|twos|deuces) full( of \\w+)?"},
    {"Full table", "full tables?"},
    {"Gutshot", "gutshot|inside straight draws?"},
    {"Hand history", "hand histor(y|ies)"},
    // Two cards by rank: "a-k", "10-4", "j-j", "ak", "(jj)"; longer runs
    // such as "5-4-3-2-a" are straights, not hands of two cards.
    {"Hand notation", "[akqj]{2}|([akqj]|10|[2-9])-([akqj]|10|[2-9])"},
    {"Heads-up", "heads-up"},
    {"Heads-up display", "heads-up display"},
    {"Hi-lo", "hi-lo"},
    {"High card",
     "high card|(ace|king|queen|jack|ten|nine|eight|seven|six|five|[akqj]|10|[2-9])[- ]high"},
    {"Hit", "hit(s|ting)?|miss(es|ed)?"},
    {"Hold'em", "(texas )?hold'em"},
    {"Hole cards", "hole cards?|pocket cards?"},
    // The card room, never the hand "full house".
    {"House", "the house|card rooms?|casinos?"},
    {"Implied odds", "implied odds"},
    {"Kicker", "kickers?"},
    {"Limit", "limits?"},
    {"Limp", "limp(s|ed|ing)?"},
    // Live play, never "where you live".
    {"Live", "live (tables?|games?|play|poker)|live and online"},
    {"Lobby", "lobby|lobbies"},
    {"Loose", "loos(e|er|est|en|ens|ened|ening)"},
    {"Low hand", "low hands?"},
    {"Lowball", "lowball"},
    {"Main event", "main events?"},
    {"Marked cards", "marked (cards?|top cards?)|stacked decks?"},
    {"Minimum bet", "minimum (bets?|raises?)"},
    {"Mixed games", "mixed games?"},
    {"Monster", "monsters?"},
    {"Muck", "muck(s|ed)?"},
    {"Multi-accounting", "multi-accounting|multiple accounts"},
    {"No limit", "no[- ]limit"},
    {"Nuts", "nuts"},
    {"Odds", "odds|to 1 (against|on)"},
    {"Odds calculator", "odds calculators?"},
    {"Offsuit", "offsuit"},
    {"Omaha", "omaha"},
    {"One pair", "one pair"},
    {"Open-ended", "open-ended"},
    // The blinds' right to act, not a setting of the software.
    {"Option", "(the|an|its) options? to (call|raise|check|bet|fold)"},
    {"Out of position", "out of position|in position"},
    {"Out of turn", "out of turn"},
    {"Outs", "outs|an out"},
    {"Overcard", "overcards?"},
    {"Paired board", "paired boards?"},
    {"Pay off", "(pay|pays|paying|paid) ((you|him|her|them) )?off"},
    {"Pineapple", "pineapple"},
    {"Play money", "play[- ]money|play chips"},
    {"Playing the board", "play(ing)? the board"},
    {"Pocket pair",
     "pocket pairs?|pocket (aces|kings|queens|jacks|tens|nines|eights|sevens|"
     "sixes|fives|fours|threes|twos|deuces)"},
    {"Position", "positions?"},
    // Putting in a blind, never "post flop" or a forum's posts.
    {"Post",
     "posted|posting|posts? (the |a |an |their |your )?(small |big )?(blinds?|antes?|bets?)"},
    {"Post flop", "post[- ]?flop"},
    {"Pot", "pots?"},
    {"Pot limit", "pot[- ]limit"},
    {"Pot odds", "pot odds|price of (a|the) call|the price is|what price"},
    {"Pre-action", "pre-action"},
    {"Preflop", "pre-?flop"},
    {"Premium hand", "premium"},
    {"Raise", "rais(e|es|ed|ing)|re-?rais(e|es|ed|ing)"},
    {"Rake", "rake"},
    {"Random number generator", "random number generators?"},
    {"Range", "ranges?"},
    {"Razz", "razz"},
    {"River", "rivers?"},
    {"Royal flush", "royal flush(es)?"},
    {"Rule of 4 and 2", "rule of 4( and 2)?"},
    {"Runner-runner", "runner[- ]runner"},
    {"Satellite", "satellites?|qualifiers?"},
    {"Semi-bluff", "semi-bluff(s|ed|ing)?"},
    {"Set", "sets?"},
    {"Short deck", "short[- ]deck"},
    {"Showdown", "showdowns?"},
    {"Side pot", "side pots?"},
    {"Sign-up bonus", "sign-up bonus(es)?"},
    {"Sit out", "sit(s|ting)? out"},
    {"Slow play", "slow[- ]play(s|ed|ing)?"},
    {"Slow-roll", "slow-roll(s|ed|ing)?"},
    {"Small bet", "small bets?"},
    {"Small blind", "small blinds?"},
    {"Smooth call", "smooth[- ]call(s|ed|ing)?"},
    {"Speculative hand", "speculative"},
    {"Split pot", "split(s|ting)?|split pots?"},
    {"Stack", "stacks?"},
    // Also the stakes of a game written as its bets: "50c/$1", "2/4".
    {"Stakes", "stakes|low[- ]limit|\\$?\\d+c?/\\$?\\d+"},
    {"Starting hand", "starting (hands?|cards)"},
    {"Straight", "straights?|str8"},
    {"Straight flush", "straight flush(es)?"},
    {"Stud", "stud"},
    {"Suited", "suited"},
    {"Tell", "tells?"},
    {"Thin the field", "thin(s|ned|ning)? the field"},
    {"Three of a kind", "(three|3) of a kind"},
    {"Tight", "tight"},
    {"Tilt", "tilt"},
    {"Time bank", "time banks?"},
    {"Time out", "tim(e|es|ed|ing) out"},
    {"Top pair", "top pair"},
    {"Tournament", "tournaments?"},
    {"Tracker", "trackers?"},
    {"Traffic", "traffic"},
    {"Trap", "trap(s|ped|ping)?"},
    {"Trips", "trips"},
    {"Turn", "turns?|fourth street|4th street"},
    {"Two pair", "two pairs?"},
    {"Under the gun", "under the gun"},
    {"Underpair", "underpairs?"},
    {"Wet board", "wet boards?"},
    {"Wheel", "wheel"},
    {"Wild card", "wild cards?"},
    {"Zero-sum", "zero-sum"},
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
