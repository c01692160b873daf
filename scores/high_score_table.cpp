#include "scores/high_score_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// What each field of the file may hold, not counting the zero byte.
constexpr int kCheckTextSize = 23;
constexpr int kNameLength = kHighScoreNameSize - 1;
constexpr int kScoreTextSize = 8;

struct DefaultEntry {
    const char* name;
    int32_t score;
};

const DefaultEntry kDefaultTable[kHighScoreCount] = {
    {"Welcome", 100}, {"to Vorp", 90},  {"Zantrel!", 80}, {"--------", 70}, {"Tib Ravo", 60},
    {"Zezoriva", 50}, {"Pudlomew", 40}, {"The Gimp", 30}, {"YorMomma", 20}, {"We <3 U!", 10},
};

void CopyName(char (&field)[kHighScoreNameSize], const char* name) {
    std::strncpy(field, name, kHighScoreNameSize - 1);
    field[kHighScoreNameSize - 1] = 0;
}

// The decimal value the C way: blanks, a sign, digits up to the first other character. A value
// beyond 32 bits saturates, which no check value or score of ours can equal.
int64_t DecimalValue(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        ++text;
    }
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (value <= INT32_MAX) {
            value = value * 10 + (*text - '0');
        }
    }
    return negative ? -value : value;
}

// The file's text, read one character at a time; -1 at its end.
struct Reader {
    const uint8_t* text;
    size_t size;
    size_t at = 0;

    int Next() { return at < size ? text[at++] : -1; }

    // Characters up to the stop character into a field of the given room; false at the end of
    // the text or when the field would overflow.
    bool Field(char stop, char* field, int room) {
        int length = 0;
        for (;;) {
            int c = Next();
            if (c < 0 || (c != stop && length == room)) {
                field[length] = 0;
                return false;
            }
            if (c == stop) {
                field[length] = 0;
                return true;
            }
            field[length++] = static_cast<char>(c);
        }
    }
};

}  // namespace

void FillDefaultTable(HighScoreTable& table, bool cheater) {
    for (int i = 0; i < kHighScoreCount; ++i) {
        CopyName(table.names[i], cheater ? "CHEATER!" : kDefaultTable[i].name);
        table.scores[i] = kDefaultTable[i].score;
    }
}

int32_t TableCheck(const HighScoreTable& table) {
    // Wide arithmetic, so that no score of the table can overflow; for every table a file can
    // hold this is the same as 32-bit arithmetic.
    int64_t check = 0;
    for (int i = 0; i < kHighScoreCount; ++i) {
        int64_t sum = 0;
        for (int j = 0; j < kHighScoreNameSize && table.names[i][j] != 0; ++j) {
            sum += static_cast<int8_t>(table.names[i][j]);
        }
        check += (sum * kCheckMultiplier + table.scores[i] + kCheckAddend) % kCheckModulus;
    }
    return static_cast<int32_t>(check);
}

void InsertEntry(HighScoreTable& table, const char* name, int32_t score) {
    int place = 0;
    for (int i = kHighScoreCount - 2; i >= 0; --i) {
        if (table.scores[i] > score) {
            place = i + 1;
            break;
        }
    }
    for (int i = kHighScoreCount - 1; i > place; --i) {
        std::memcpy(table.names[i], table.names[i - 1], kHighScoreNameSize);
        table.scores[i] = table.scores[i - 1];
    }
    CopyName(table.names[place], name);
    table.scores[place] = score;
}

bool SameTable(const HighScoreTable& a, const HighScoreTable& b) {
    for (int i = 0; i < kHighScoreCount; ++i) {
        if (a.scores[i] != b.scores[i] ||
            std::strncmp(a.names[i], b.names[i], kHighScoreNameSize) != 0) {
            return false;
        }
    }
    return true;
}

std::string FormatTable(const HighScoreTable& table) {
    char number[32];
    char entry[64];
    std::snprintf(number, sizeof number, "%d", TableCheck(table));
    std::string text = "#";
    text.append(number, std::min<size_t>(std::strlen(number), 24));
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::snprintf(number, sizeof number, "%d", table.scores[i]);
        std::snprintf(entry, sizeof entry, "[%.*s:%.8s]", kHighScoreNameSize, table.names[i],
                      number);
        text += entry;
    }
    return text;
}

bool ParseTable(const uint8_t* text, size_t size, HighScoreTable& table) {
    table = HighScoreTable{};
    Reader file{text, size};
    char checkText[kCheckTextSize + 1];
    if (file.Next() < 0 || !file.Field('[', checkText, kCheckTextSize)) {
        return false;
    }
    for (int i = 0; i < kHighScoreCount; ++i) {
        if (i > 0) {
            int c;
            while ((c = file.Next()) != '[') {
                if (c < 0) {
                    return false;
                }
            }
        }
        char scoreText[kScoreTextSize + 1];
        if (!file.Field(':', table.names[i], kNameLength) ||
            !file.Field(']', scoreText, kScoreTextSize)) {
            return false;
        }
        table.scores[i] = static_cast<int32_t>(DecimalValue(scoreText));
    }
    return DecimalValue(checkText) == TableCheck(table);
}
