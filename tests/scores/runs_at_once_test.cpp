// Runs of the game saving into one folder at once, each in a process of its own that the file
// services' test hook stops at every step of a save (a read, the lock had or given up, a new file
// written, on the disk, in place, a file taken away) until the test lets it go on. So the test
// chooses the order of the runs' steps: slow saves, one run's lock wait running out in the middle
// of another's save, another program holding the folder's lock, a run killed in the middle. Over
// every order, each entry a run confirmed ends up in the table exactly once.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "tests/scores/score_files.h"

namespace {

// One try for the lock: the test, not the clock, decides who holds it.
constexpr int kLockWaitMilliseconds = 0;
// A run's exit code: a bit for each save that said the table held its entries, and these.
constexpr int kWrongBelief = 64;  // a save said so, and the table did not hold them
constexpr int kLostPipes = 200;

struct Entry {
    const char* name;
    int32_t score;
};

// What a run of the game does: its start reads the table, each game enters a score and saves at
// once, and its end saves again.
struct RunPlan {
    std::vector<Entry> entries;
};

// The child's ends of the pipes to the test.
int g_report = -1;
int g_go = -1;

// In the run: says where it stands and waits for the word to go on.
void HoldAtStep(PlatformFileStep step, const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    std::string line = std::to_string(step) + " " + name + "\n";
    if (write(g_report, line.data(), line.size()) < 0) {
        _exit(kLostPipes);
    }
    char go = 0;
    if (read(g_go, &go, 1) != 1) {
        _exit(kLostPipes);
    }
}

// One run of the game, as the test sees it: where it stands, and how its saves went once it has
// ended.
class GameCopy {
   public:
    explicit GameCopy(const RunPlan& plan) : plan_(plan) {
        int report[2];
        int go[2];
        if (pipe(report) != 0 || pipe(go) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(report[0]);
            close(go[1]);
            g_report = report[1];
            g_go = go[0];
            _exit(Play());
        }
        close(report[1]);
        close(go[0]);
        report_ = report[0];
        go_ = go[1];
        Next();
    }
    ~GameCopy() {
        if (!ended_) {
            kill(pid_, SIGKILL);
            Next();
        }
        close(report_);
        close(go_);
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    bool Ended() const { return ended_; }
    const std::string& Step() const { return step_; }
    // Lets the run go on to its next step (or its end).
    void Go() {
        if (!ended_) {
            (void)!write(go_, "g", 1);
            Next();
        }
    }
    // On until it stands at a step whose line holds 'what' (see HoldAtStep), or has ended.
    void GoUntil(const std::string& what) {
        do {
            Go();
        } while (!ended_ && step_.find(what) == std::string::npos);
    }
    void Finish() {
        while (!ended_) {
            Go();
        }
    }
    // Stopped for good where it stands, as a run the system kills.
    void Kill() {
        kill(pid_, SIGKILL);
        killed_ = true;
        Next();
    }
    bool Killed() const { return killed_; }
    // Bit i: the save after entry i said the table holds it; the last bit the end's save.
    int Saves() const { return saves_ & (kWrongBelief - 1); }
    const RunPlan& Plan() const { return plan_; }

   private:
    int Play() {
        // What each run tells of the lock is its own business here.
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        PlatformSetFileTestHook({HoldAtStep, kLockWaitMilliseconds});
        LoadHighScores();
        int saves = 0;
        for (size_t i = 0; i <= plan_.entries.size(); ++i) {
            if (i < plan_.entries.size()) {
                InsertHighScore(plan_.entries[i].name, plan_.entries[i].score);
            }
            if (SaveHighScores()) {
                saves |=
                    (1 << i) |
                    (HoldsWhatIEntered(std::min(i + 1, plan_.entries.size())) ? 0 : kWrongBelief);
            }
        }
        return saves;
    }

    // Whether the file holds the first 'entered' entries of this run, each as often as the run
    // entered it at least.
    bool HoldsWhatIEntered(size_t entered) const {
        if (entered == 0) {
            return true;
        }
        std::vector<uint8_t> text;
        HighScoreTable table{};
        if (PlatformReadFile("HIGHSCORE.DAT", 4096, text) != PlatformReadDone ||
            !ParseTable(text.data(), text.size(), table)) {
            return false;
        }
        for (size_t i = 0; i < entered; ++i) {
            int mine = 0;
            int held = 0;
            for (size_t j = 0; j < entered; ++j) {
                mine += std::strcmp(plan_.entries[j].name, plan_.entries[i].name) == 0 &&
                        plan_.entries[j].score == plan_.entries[i].score;
            }
            for (int place = 0; place < kHighScoreCount; ++place) {
                held += std::strcmp(table.names[place], plan_.entries[i].name) == 0 &&
                        table.scores[place] == plan_.entries[i].score;
            }
            if (held < mine) {
                return false;
            }
        }
        return true;
    }

    void Next() {
        std::string line;
        char c = 0;
        while (read(report_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        if (c == '\n') {
            step_ = line;
            return;
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        ended_ = true;
        step_ = "ended";
        saves_ = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        if (saves_ == kLostPipes) {
            ADD_FAILURE() << "a run lost its pipes";
        } else if ((saves_ & kWrongBelief) != 0) {
            ADD_FAILURE() << "a run said it saved, and the table did not hold its entries";
        }
    }

    RunPlan plan_;
    pid_t pid_ = -1;
    int report_ = -1;
    int go_ = -1;
    bool ended_ = false;
    bool killed_ = false;
    int saves_ = 0;
    std::string step_;
};

// Step lines as HoldAtStep writes them.
std::string At(PlatformFileStep step, const char* name = "") {
    return std::to_string(step) + " " + name;
}

class RunsAtOnce : public ::testing::Test {
   protected:
    // Another program takes the folder's lock, or lets it go. A run the test stopped while it
    // holds the lock would hold it for ever: then another program's try fails.
    bool HoldTheLock() {
        holder_ = open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (flock(holder_, LOCK_EX | LOCK_NB) != 0) {
            LetTheLockGo();
            return false;
        }
        return true;
    }
    void LetTheLockGo() {
        if (holder_ >= 0) {
            close(holder_);
        }
        holder_ = -1;
    }
    void TearDown() override { LetTheLockGo(); }

    // How often the table in the folder holds each name and score.
    std::map<std::string, int> Counts() {
        std::map<std::string, int> counts;
        HighScoreTable table = TableIn(folder_.Path() + "HIGHSCORE.DAT");
        for (int i = 0; i < kHighScoreCount; ++i) {
            counts[std::string(table.names[i]) + ":" + std::to_string(table.scores[i])] += 1;
        }
        return counts;
    }

    // A run that starts once every other has ended and quits at once, saving what waits.
    void NextRunSaves() {
        LoadHighScores();
        EXPECT_TRUE(SaveHighScores());
    }

    // Every entry of the runs is in the table once for each run that entered it, a killed run's
    // at most once; nothing of the saves is left but the table.
    void ExpectEachEntryOnce(const std::vector<GameCopy*>& runs) {
        std::map<std::string, int> least;
        std::map<std::string, int> most;
        for (const GameCopy* run : runs) {
            for (const Entry& entry : run->Plan().entries) {
                std::string key = std::string(entry.name) + ":" + std::to_string(entry.score);
                least[key] += run->Killed() ? 0 : 1;
                most[key] += 1;
            }
        }
        std::map<std::string, int> counts = Counts();
        for (const auto& [key, count] : most) {
            EXPECT_GE(counts[key], least[key]) << key << " lost";
            EXPECT_LE(counts[key], count) << key << " doubled";
        }
        EXPECT_EQ(FolderHolds(folder_.Path()), std::vector<std::string>{"HIGHSCORE.DAT"});
    }

    ScratchFolder folder_;
    int holder_ = -1;
};

// The reproducer of two copies on a slow disk: A saves and takes long over it (every step held),
// B's one second of waiting for the lock runs out meanwhile. Whether that is before A's new table
// is on the disk, between that and its rename, or after it, and whether B's entry lands beside
// the table before or after A looks for waiting entries: both entries once, A saved, B said it
// did not until its end's save put its entry in.
TEST_F(RunsAtOnce, ASlowSaveAndALockWaitRunningOutKeepBothEntries) {
    struct Step {
        char run;  // 'A' or 'B'
        std::string until;
    };
    struct Case {
        const char* what;
        std::vector<Step> order;
    };
    const std::string waiting = At(PlatformStepReplaced, "HIGHSCORE.DAT.");
    const Case cases[] = {
        {"B gives up before A's table is written",
         {{'A', At(PlatformStepWritten, "HIGHSCORE.DAT")}, {'B', At(PlatformStepLockGivenUp)}}},
        {"B gives up between A's write and its rename",
         {{'A', At(PlatformStepSynced, "HIGHSCORE.DAT")}, {'B', At(PlatformStepLockGivenUp)}}},
        {"B gives up after A's rename",
         {{'A', At(PlatformStepReplaced, "HIGHSCORE.DAT")}, {'B', At(PlatformStepLockGivenUp)}}},
        {"B's entry waits before A looks for waiting entries",
         {{'A', At(PlatformStepLocked)}, {'B', waiting}}},
        {"B's entry waits while A writes",
         {{'A', At(PlatformStepWritten, "HIGHSCORE.DAT")}, {'B', waiting}}},
        {"B's entry waits just before A's rename",
         {{'A', At(PlatformStepSynced, "HIGHSCORE.DAT")}, {'B', waiting}}},
        {"B's entry is being written as A takes the waiting entries",
         {{'A', At(PlatformStepLocked)},
          {'B', At(PlatformStepWritten, "HIGHSCORE.DAT.")},
          {'A', At(PlatformStepRenamed)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        GameCopy a(RunPlan{{{"ZorpA", 140}}});
        a.GoUntil(At(PlatformStepLocked));
        GameCopy b(RunPlan{{{"ZorpB", 140}}});
        for (const Step& step : c.order) {
            (step.run == 'A' ? a : b).GoUntil(step.until);
        }
        a.Finish();
        b.Finish();
        EXPECT_EQ(a.Saves() & 1, 1) << "A's save with the lock";
        EXPECT_EQ(b.Saves() & 2, 2) << "B's end's save, once the lock is free";
        EXPECT_EQ(Counts()["ZorpA:140"], 1);
        EXPECT_EQ(Counts()["ZorpB:140"], 1);
        ExpectEachEntryOnce({&a, &b});
    }
}

// Two and six runs, each of whose saves takes long, while another program holds the folder's
// lock through all their saves: every run keeps its entries beside the table and says it did
// not save; the run after them puts each in once.
TEST_F(RunsAtOnce, RunsUnderALockHeldByAnotherProgramLoseNothing) {
    const Entry names[] = {{"Ann", 300}, {"Bob", 290}, {"Ann", 300},
                           {"Cy", 280},  {"Dee", 270}, {"Eve", 260}};
    for (size_t count : {2u, 6u}) {
        SCOPED_TRACE(std::to_string(count) + " runs");
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        ASSERT_TRUE(HoldTheLock());
        std::vector<std::unique_ptr<GameCopy>> runs;
        for (size_t i = 0; i < count; ++i) {
            runs.push_back(std::make_unique<GameCopy>(RunPlan{{names[i]}}));
        }
        // Round and round, one step each, as slow saves side by side go.
        for (bool going = true; going;) {
            going = false;
            for (auto& run : runs) {
                run->Go();
                going = going || !run->Ended();
            }
        }
        LetTheLockGo();
        std::vector<GameCopy*> all;
        for (auto& run : runs) {
            EXPECT_EQ(run->Saves(), 0) << "no run believes it saved";
            all.push_back(run.get());
        }
        EXPECT_EQ(FolderHolds(folder_.Path()).size(), count) << "one file of waiting entries each";
        NextRunSaves();
        ExpectEachEntryOnce(all);
        EXPECT_EQ(Counts()["Ann:300"], count == 2 ? 1 : 2) << "two runs' equal entries are two";
    }
}

// A run killed at any step of its save: the next start takes its temporary away, and its entry
// is in the table at most once; a file of waiting entries it left is put in by the next save.
TEST_F(RunsAtOnce, ARunKilledAtAnyStepLeavesNoTemporaryAndNoDouble) {
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE("killed at step " + std::to_string(stop));
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        GameCopy held(RunPlan{{{"Held", 500}}});
        held.GoUntil(At(PlatformStepLocked));
        GameCopy run(RunPlan{{{"Killed", 400}}});
        GameCopy* order[] = {&run, &held};
        for (int step = 0; step < stop && !run.Ended(); ++step) {
            order[step % 3 == 2]->Go();
        }
        if (run.Ended()) {
            held.Finish();
            break;
        }
        run.Kill();
        held.Finish();
        NextRunSaves();
        ExpectEachEntryOnce({&run, &held});
        EXPECT_EQ(Counts()["Held:500"], 1);
    }
}

// The property over random orders: up to six runs of one or two games each, some entering the
// same name and score, another program taking and leaving the lock at random moments, now and
// then a run killed where it stands. After the run that follows them, no entry of a run that
// ended is lost or doubled, a killed run's is there at most once, and every save that said the
// table held its entries was right.
TEST_F(RunsAtOnce, RandomOrdersOfManyRunsLoseAndDoubleNothing) {
    const Entry pool[] = {{"Ann", 300}, {"Bob", 290}, {"Ann", 300}, {"Cy", 280}, {"Dee", 270}};
    constexpr int kRounds = 100;
    game::srand(29);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        int count = 2 + game::rand() % 5;
        std::vector<std::unique_ptr<GameCopy>> runs;
        int entries = 0;
        for (int i = 0; i < count; ++i) {
            RunPlan plan;
            for (int games = 1 + game::rand() % 2; games > 0 && entries < kHighScoreCount;
                 --games, ++entries) {
                plan.entries.push_back(pool[game::rand() % 5]);
            }
            runs.push_back(std::make_unique<GameCopy>(plan));
        }
        for (;;) {
            std::vector<GameCopy*> live;
            for (auto& run : runs) {
                if (!run->Ended()) {
                    live.push_back(run.get());
                }
            }
            if (live.empty()) {
                break;
            }
            int draw = game::rand() % 100;
            if (draw < 4) {
                if (holder_ >= 0) {
                    LetTheLockGo();
                } else {
                    HoldTheLock();
                }
            } else if (draw < 6) {
                live[game::rand() % live.size()]->Kill();
            } else {
                live[game::rand() % live.size()]->Go();
            }
        }
        LetTheLockGo();
        std::vector<GameCopy*> all;
        for (auto& run : runs) {
            all.push_back(run.get());
        }
        NextRunSaves();
        ExpectEachEntryOnce(all);
        if (HasFailure()) {
            break;
        }
    }
}

}  // namespace
