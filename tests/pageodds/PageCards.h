#pragma once

#include <string>
#include <utility>
#include <vector>

// Cards as the lesson pages write them ("A ♥", "10♠"), and the draws they
// make, so that a worked example's outs can be counted from its own cards.
namespace pagecards {

// (rank, suit): rank 0 is the two, 12 the ace; suits clubs, diamonds, spades, hearts.
using Card = std::pair<int, int>;

// The cards written in a page's visible text, in order.
std::vector<Card> cardsIn(const std::string& text);

// The pattern of one written card, for taking cards out of a text.
const std::string& cardPattern();

// Five cards of one suit, or five ranks in a row (the ace also low).
bool makesStraightOrFlush(const std::vector<Card>& cards);

// The unseen cards that, added to `known`, make a straight or a flush.
std::vector<Card> drawOuts(const std::vector<Card>& known);

}  // namespace pagecards
