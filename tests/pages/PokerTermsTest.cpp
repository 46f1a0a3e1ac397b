// Poker Terms against the words the tutor uses: every poker term of the
// vocabulary below that a page or the sample game's commentary uses has its
// own entry on terms.html.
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
#include "samplegame/DemoScript.h"

namespace tutor::testing {
namespace {

// The poker words of the tutor: the entry that explains each (its headword
// on terms.html) and the forms a text may use it in, as a pattern over the
// text in lower case. A writer who brings in a new term adds it here and to
// terms.html. Plain words that are also poker words ("check",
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

const Term* termOf(const char* headword) {
    for (const Term& term : kVocabulary) {
        if (std::string(term.headword) == headword) return &term;
    }
    return nullptr;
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
                << headwords[i - 1].toStdString() << " is listed before "
                << headwords[i].toStdString() << ", out of alphabetical order";
        }
    }
}

TEST(PokerTerms, VocabularyPatternsAreValid) {
    for (const Term& term : kVocabulary) EXPECT_TRUE(formsOf(term).isValid()) << term.headword;
}

// Phrases from the tutor's texts, lower case, that a term's forms must or must
// not match: words that look like a term in another sense, and the loose
// spellings of the sample game.
struct Phrase {
    const char* headword;
    const char* text;
    bool uses;
};

const Phrase kPhrases[] = {
    {"House", "in a card room or online the house keeps a small share", true},
    {"House", "a full house beats a flush", false},
    {"Post", "jonah who posted the small blind", true},
    {"Post", "the button posts the small blind", true},
    {"Post", "read post flop strategy next", false},
    {"Post", "look for a pattern rather than single angry posts", false},
    {"Live", "at a live table you can watch the dealer", true},
    {"Live", "the rules where you live are the ones that count", false},
    {"Out of position", "you will be out of position for the rest of the hand", true},
    {"Option", "has the option to raise or just check", true},
    {"Option", "most clients have a mute option", false},
    {"Behind", "invites everyone behind you into the pot", true},
    {"Behind", "you can check behind and see the next card", false},
    {"All-in", "places fall into a few groups", false},
    {"Hand notation", "in the long run, calling with 10-4 is a good way to go broke", true},
    {"Hand notation", "sharky (jj) has a strong hand", true},
    {"Hand notation", "the best hand is 5-4-3-2-a", false},
    {"Hand notation", "a 2/4 game", false},
    {"Stakes", "a 2/4 game", true},
    {"Stakes", "an online low limit 50c/$1 texas hold'em poker game", true},
    {"Smooth call", "everyone smooth called the blinds", true},
    {"Raise", "would normally reraise, but", true},
    {"Turn", "sometimes called '4th street'", true},
    {"Check", "a seat captioned chk", true},
    {"Straight", "the board shows 4 to a str8", true},
    {"Draw", "with 4 to a straight showing on the board", true},
    {"High card", "the 5-high straight is the lowest of all", true},
    {"High card", "a king-high flush", true},
    {"Deuce", "deuce-to-seven lowball", true},
    {"Full house", "said as \"eights full of kings\"", true},
    {"Community cards", "five shared cards in the middle", true},
    {"Check-raise", "she check-raised him", true},
    {"Collusion", "two players colluded", true},
    {"Loose", "you can loosen it as you learn", true},
    {"Play money", "free $1000 practice play chips", true},
    {"Three of a kind", "best hand is 3 of a kind (555)", true},
    {"Time out", "if you keep timing out, you are slowing several games", true},
};

TEST(PokerTerms, FormsMatchTheTermAndNotItsLookAlikes) {
    for (const Phrase& phrase : kPhrases) {
        const Term* term = termOf(phrase.headword);
        ASSERT_NE(term, nullptr) << phrase.headword << " is not in the vocabulary";
        EXPECT_EQ(formsOf(*term).match(QString::fromUtf8(phrase.text)).hasMatch(), phrase.uses)
            << term->headword << " (\"" << term->forms << "\") "
            << (phrase.uses ? "misses" : "matches") << " \"" << phrase.text << "\"";
    }
}

// The sample game's commentary as its viewer reads it: every step's text and
// seat caption, then the pieces of the closing summary.
const std::string kSampleGame = "samplegame";

QString sampleGameText() {
    std::string text;
    for (int number = 1; number <= demo::kSteps; ++number) {
        const demo::Step& step = demo::step(number);
        text += step.commentary + ' ' + step.caption + ' ';
    }
    for (const std::string& piece : demo::summaryAdditions()) text += piece + ' ';
    return QString::fromStdString(text).simplified();
}

QString textOf(const std::string& source) {
    if (source == kSampleGame) return sampleGameText();
    return readPageText(QString::fromStdString(source));
}

class TermsInUse : public ::testing::TestWithParam<std::string> {};

TEST_P(TermsInUse, EveryPokerTermItUsesIsExplained) {
    const QString text = textOf(GetParam()).toLower();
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

// Every page of the lesson tree, and the sample game.
std::vector<std::string> textNames() {
    std::vector<std::string> names;
    for (const QString& name : lessonPageNames()) names.push_back(name.toStdString());
    names.push_back(kSampleGame);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Tree, TermsInUse, ::testing::ValuesIn(textNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace tutor::testing
