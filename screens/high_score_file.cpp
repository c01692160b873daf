#include "screens/high_score_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/data_folder.h"

HighScoreTable g_highScores;
bool g_highScoresLoaded = false;

namespace {

const char kFileName[] = "HIGHSCORE.DAT";
const char kTemporaryName[] = "HIGHSCORE.DAT.tmp";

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

// Reads characters up to the stop character into a field of the given room; false at the end of
// the file or when the field would overflow.
bool ReadField(FILE* file, char stop, char* field, int room) {
    int length = 0;
    for (;;) {
        int c = std::fgetc(file);
        if (c == EOF) {
            field[length] = 0;
            return false;
        }
        if (c == stop) {
            field[length] = 0;
            return true;
        }
        if (length == room) {
            field[length] = 0;
            return false;
        }
        field[length++] = static_cast<char>(c);
    }
}

// Fills g_highScores from the open file; false when the file ends early or a field is too long.
bool ReadTable(FILE* file) {
    char checkText[kCheckTextSize + 1];
    if (std::fgetc(file) == EOF || !ReadField(file, '[', checkText, kCheckTextSize)) {
        return false;
    }
    for (int i = 0; i < kHighScoreCount; ++i) {
        if (i > 0) {
            int c;
            while ((c = std::fgetc(file)) != '[') {
                if (c == EOF) {
                    return false;
                }
            }
        }
        char scoreText[kScoreTextSize + 1];
        if (!ReadField(file, ':', g_highScores.names[i], kNameLength) ||
            !ReadField(file, ']', scoreText, kScoreTextSize)) {
            return false;
        }
        g_highScores.scores[i] = static_cast<int32_t>(DecimalValue(scoreText));
    }
    return DecimalValue(checkText) == HighScoreCheck();
}

bool WriteTable(FILE* file) {
    char number[32];
    std::snprintf(number, sizeof number, "%d", HighScoreCheck());
    if (std::fprintf(file, "#%.24s", number) < 0) {
        return false;
    }
    for (int i = 0; i < kHighScoreCount; ++i) {
        std::snprintf(number, sizeof number, "%d", g_highScores.scores[i]);
        if (std::fprintf(file, "[%.*s:%.8s]", kHighScoreNameSize, g_highScores.names[i], number) <
            0) {
            return false;
        }
    }
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

// So that the new name of the file survives a power cut as well as its contents.
void SyncFolder(const std::string& path) {
    int folder = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace

void ResetHighScores(uint8_t cheater) {
    for (int i = 0; i < kHighScoreCount; ++i) {
        CopyName(g_highScores.names[i], cheater ? "CHEATER!" : kDefaultTable[i].name);
        g_highScores.scores[i] = kDefaultTable[i].score;
    }
}

int32_t HighScoreCheck() {
    // Wide arithmetic, so that no score of the table can overflow; for every table a file can
    // hold this is the same as 32-bit arithmetic.
    int64_t check = 0;
    for (int i = 0; i < kHighScoreCount; ++i) {
        int64_t sum = 0;
        for (int j = 0; j < kHighScoreNameSize && g_highScores.names[i][j] != 0; ++j) {
            sum += static_cast<int8_t>(g_highScores.names[i][j]);
        }
        check += (sum * kCheckMultiplier + g_highScores.scores[i] + kCheckAddend) % kCheckModulus;
    }
    return static_cast<int32_t>(check);
}

void LoadHighScores() {
    g_highScoresLoaded = true;
    std::string folder = DataFolder();
    FILE* file = std::fopen((folder + kFileName).c_str(), "r");
    // A table left in the current folder by an older copy of the game is carried over: it is read
    // from there until the data folder holds one.
    if (file == nullptr && errno == ENOENT && !folder.empty()) {
        file = std::fopen(kFileName, "r");
    }
    if (file == nullptr) {
        ResetHighScores(0);
        return;
    }
    // A cut, overlong or edited file is not the table we wrote.
    if (!ReadTable(file)) {
        ResetHighScores(1);
    }
    std::fclose(file);
}

bool SaveHighScores() {
    std::string folder = DataFolder();
    std::string path = folder + kFileName;
    std::string temporary = folder + kTemporaryName;
    // The table goes to a file of its own first, so that a failed write never touches the old one.
    FILE* file = std::fopen(temporary.c_str(), "w");
    bool written = file != nullptr && WriteTable(file);
    int reason = errno;
    if (file != nullptr && std::fclose(file) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        if (file != nullptr) {
            std::remove(temporary.c_str());
        }
        // The table stays in memory, and the next save tries again.
        std::fprintf(stderr, "poo: cannot save the high scores in %s: %s\n", path.c_str(),
                     std::strerror(reason));
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool InsertHighScore(const char* name, int32_t score) {
    int place = 0;
    for (int i = kHighScoreCount - 2; i >= 0; --i) {
        if (g_highScores.scores[i] > score) {
            place = i + 1;
            break;
        }
    }
    for (int i = kHighScoreCount - 1; i > place; --i) {
        std::memcpy(g_highScores.names[i], g_highScores.names[i - 1], kHighScoreNameSize);
        g_highScores.scores[i] = g_highScores.scores[i - 1];
    }
    CopyName(g_highScores.names[place], name);
    g_highScores.scores[place] = score;
    return true;
}
