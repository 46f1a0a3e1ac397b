#include "PageCards.h"

#include <algorithm>
#include <regex>

namespace pagecards {

const std::string& cardPattern() {
    static const std::string pattern =
        "(10|[2-9JQKA]) ?(\xE2\x99\xA3|\xE2\x99\xA6|\xE2\x99\xA0|\xE2\x99\xA5)";
    return pattern;
}

std::vector<Card> cardsIn(const std::string& text) {
    static const std::regex card(cardPattern());
    static const std::string ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};
    static const std::string suits[] = {"\xE2\x99\xA3", "\xE2\x99\xA6", "\xE2\x99\xA0",
                                        "\xE2\x99\xA5"};
    std::vector<Card> cards;
    for (std::sregex_iterator m(text.begin(), text.end(), card), e; m != e; ++m) {
        int rank = 0, suit = 0;
        while (ranks[rank] != (*m)[1]) ++rank;
        while (suits[suit] != (*m)[2]) ++suit;
        cards.emplace_back(rank, suit);
    }
    return cards;
}

bool makesStraightOrFlush(const std::vector<Card>& cards) {
    int ofSuit[4] = {};
    bool rank[14] = {};  // 0 is the low ace, 1..13 two to ace
    for (const auto& [r, s] : cards) {
        if (++ofSuit[s] == 5) return true;
        rank[r + 1] = true;
        if (r == 12) rank[0] = true;
    }
    for (int low = 0, run = 0; low < 14; ++low) {
        run = rank[low] ? run + 1 : 0;
        if (run == 5) return true;
    }
    return false;
}

std::vector<Card> drawOuts(const std::vector<Card>& known) {
    std::vector<Card> outs;
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s) {
            const Card card{r, s};
            if (std::find(known.begin(), known.end(), card) != known.end()) continue;
            std::vector<Card> with = known;
            with.push_back(card);
            if (makesStraightOrFlush(with)) outs.push_back(card);
        }
    return outs;
}

}  // namespace pagecards
