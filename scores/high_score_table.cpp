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

// One entry's share of the check value. Wide arithmetic, so that no score of the table can
// overflow; for every table a file can hold this is the same as 32-bit arithmetic.
int64_t EntryCheck(const char* name, int32_t score) {
    int64_t sum = 0;
    for (int j = 0; j < kHighScoreNameSize && name[j] != 0; ++j) {
        sum += static_cast<int8_t>(name[j]);
    }
    return (sum * kCheckMultiplier + score + kCheckAddend) % kCheckModulus;
}

// The check value's text, at most its first 24 characters, after the "#".
std::string CheckText(int64_t check) {
    char number[32];
    std::snprintf(number, sizeof number, "%d", static_cast<int32_t>(check));
    std::string text = "#";
    text.append(number, std::min<size_t>(std::strlen(number), 24));
    return text;
}

std::string EntryText(const char* name, int32_t score) {
    char number[32];
    char entry[64];
    std::snprintf(number, sizeof number, "%d", score);
    std::snprintf(entry, sizeof entry, "[%.*s:%.8s]", kHighScoreNameSize, name, number);
    return entry;
}

// The next "[name:score]", skipping whatever lies before its "["; false at the end of the text
// or when a field overflows. 'first' reads the "[" the check value's field already took.
bool ReadEntry(Reader& file, bool first, char (&name)[kHighScoreNameSize], int32_t& score) {
    if (!first) {
        int c;
        while ((c = file.Next()) != '[') {
            if (c < 0) {
                return false;
            }
        }
    }
    char scoreText[kScoreTextSize + 1];
    if (!file.Field(':', name, kNameLength) || !file.Field(']', scoreText, kScoreTextSize)) {
        return false;
    }
    score = static_cast<int32_t>(DecimalValue(scoreText));
    return true;
}

}  // namespace

void FillDefaultTable(HighScoreTable& table, bool cheater) {
    for (int i = 0; i < kHighScoreCount; ++i) {
        CopyName(table.names[i], cheater ? "CHEATER!" : kDefaultTable[i].name);
        table.scores[i] = kDefaultTable[i].score;
    }
}

int32_t TableCheck(const HighScoreTable& table) {
    int64_t check = 0;
    for (int i = 0; i < kHighScoreCount; ++i) {
        check += EntryCheck(table.names[i], table.scores[i]);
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

void InsertEntries(HighScoreTable& table, std::vector<HighScoreEntry> entries) {
    // The lowest first, each above equal scores, leaves the entries in the order given.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->score > table.scores[kHighScoreCount - 1]) {
            InsertEntry(table, entry->name, entry->score);
        }
    }
}

void SortTable(HighScoreTable& table) {
    HighScoreEntry entries[kHighScoreCount];
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::memcpy(entries[i].name, table.names[i], kHighScoreNameSize);
        entries[i].score = table.scores[i];
    }
    std::stable_sort(
        std::begin(entries), std::end(entries),
        [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.score > b.score; });
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::memcpy(table.names[i], entries[i].name, kHighScoreNameSize);
        table.scores[i] = entries[i].score;
    }
}

std::string FormatTable(const HighScoreTable& table) {
    std::string text = CheckText(TableCheck(table));
    for (int i = 0; i < kHighScoreCount; ++i) {
        text += EntryText(table.names[i], table.scores[i]);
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
        if (!ReadEntry(file, i == 0, table.names[i], table.scores[i])) {
            return false;
        }
    }
    if (DecimalValue(checkText) != TableCheck(table)) {
        return false;
    }
    SortTable(table);
    return true;
}

std::string FormatEntries(const std::vector<HighScoreEntry>& entries) {
    int64_t check = 0;
    std::string list;
    for (const HighScoreEntry& entry : entries) {
        check += EntryCheck(entry.name, entry.score);
        list += EntryText(entry.name, entry.score);
    }
    return CheckText(check) + list;
}

bool ParseEntries(const uint8_t* text, size_t size, std::vector<HighScoreEntry>& entries) {
    entries.clear();
    Reader file{text, size};
    char checkText[kCheckTextSize + 1];
    if (file.Next() < 0 || !file.Field('[', checkText, kCheckTextSize)) {
        return false;
    }
    int64_t check = 0;
    HighScoreEntry entry{};
    while (entries.size() < kHighScoreCount &&
           ReadEntry(file, entries.empty(), entry.name, entry.score)) {
        check += EntryCheck(entry.name, entry.score);
        entries.push_back(entry);
    }
    return !entries.empty() && file.at == size &&
           DecimalValue(checkText) == static_cast<int32_t>(check);
}

std::string TextHash(const std::string& text) {
    // FNV-1a, 64 bits.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}
