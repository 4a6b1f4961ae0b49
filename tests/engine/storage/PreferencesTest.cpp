/*
 * Checks that Preferences keeps progress through restarts, damaged files, a full disk, a second
 * instance and a killed process. Opening a store on the fixture's folder stands for a start of the
 * game, and its destruction for the exit. An open store locks its folder, so a test must let one
 * go before it opens the next. Warnings and errors logged on the way gather in a list that the
 * tests compare with what they expect.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/FolderLock.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// While it exists, no file of this process can take another byte.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which kills the process by default. Ignored, it
    // leaves the write to fail with an error, as on a full disk.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit stays as it was, since an unprivileged process could not raise it again
        // afterwards.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

class PreferencesTest : public testing::Test {
protected:
    // Opens, sets and closes in one statement, with no Commit: closing has to save the value.
    void SaveCoins(int coins) { Preferences(folder.path()).SetInt("coins", coins); }
    int SavedCoins() { return Preferences(folder.path()).GetInt("coins", -1); }

    support::TemporaryFolder folder;
    std::vector<std::string> problems;
    // Declared after the list that it fills, so it is destroyed first.
    LogListener listener{[this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) problems.emplace_back(text);
    }};
};

TEST_F(PreferencesTest, EachTypeSurvivesARestartAndReadsOnlyAsItself) {
    const auto nested = folder.path() / "not" / "there";
    {
        Preferences saved(nested);
        saved.SetInt("int", std::numeric_limits<int>::min());
        saved.SetFloat("float", 1);
        saved.SetFloat("infinite", std::numeric_limits<float>::infinity());
        // Text that looks like a number must still not read as an int, and the apostrophe in the
        // key must do no harm.
        saved.SetString("it's text", "12");
    }
    const Preferences saved(nested);
    EXPECT_EQ(saved.GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(saved.GetFloat("float"), 1);
    EXPECT_EQ(saved.GetString("it's text"), "12");

    EXPECT_EQ(saved.GetInt("it's text", 7), 7);
    EXPECT_EQ(saved.GetInt("float", 7), 7);
    EXPECT_EQ(saved.GetFloat("infinite", 7), 7);
    EXPECT_EQ(saved.GetString("missing", "none"), "none");
}

TEST_F(PreferencesTest, AFrameThatChangedNothingWritesNothing) {
    SaveCoins(5);
    Preferences saved(folder.path());
    {
        // Any write in here would fail and be logged, so an empty list of problems proves that
        // going from 5 to 6 and back wrote nothing.
        const FullDisk disk;
        saved.SetInt("coins", 6);
        saved.SetInt("coins", 5);
        saved.Commit();
    }
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedSaveIsKeptAndTheBackupRestored) {
    SaveCoins(5);
    SaveCoins(6);  // this start backs up the 5
    const auto sound = folder.Read("progress.db");

    int number = 0;
    for (const auto& damaged : {std::string("rubbish"), sound.substr(0, sound.size() / 2), std::string()}) {
        problems.clear();
        folder.Write("progress.db", damaged);
        EXPECT_EQ(SavedCoins(), 5);
        // The second start finds the restored file sound, so the single problem below comes from
        // the first.
        EXPECT_EQ(SavedCoins(), 5);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("restored the backup")));

        const auto aside = fmt::format("progress.damaged-{}.db", ++number);
        EXPECT_TRUE(exists(folder.path() / aside));
        EXPECT_EQ(folder.Read(aside), damaged);
    }

    folder.Write("progress.db", "rubbish");
    folder.Write("progress.backup.db", "rubbish");
    EXPECT_EQ(SavedCoins(), -1);
    EXPECT_THAT(problems, Contains(HasSubstr("starting afresh")));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndNothingIsLost) {
    SaveCoins(5);
    Preferences saved(folder.path());
    {
        const FullDisk disk;
        for (int frame = 1; frame <= 100; ++frame) {
            saved.SetInt("coins", frame);
            saved.Commit();
        }
    }
    // Nothing is set any more, so one of these commits must write the 100 still pending from the
    // full disk.
    for (int frame = 0; frame < 100; ++frame) saved.Commit();

    EXPECT_THAT(problems, ElementsAre(HasSubstr("Cannot save progress")));
    // The store is still open and holds its folder, so its file is read through a copy elsewhere.
    // That also shows the 100 was on disk before closing.
    const support::TemporaryFolder copy;
    copy.Write("progress.db", folder.Read("progress.db"));
    EXPECT_EQ(Preferences(copy.path()).GetInt("coins"), 100);
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameIsShutOut) {
    const Preferences first(folder.path());
    EXPECT_THROW(Preferences{folder.path()}, FolderInUse);
}

TEST_F(PreferencesTest, AKilledProcessLeavesBothHalvesOfAPurchaseOrNeither) {
    RandomStream random(1);
    for (int round = 0; round < 40; ++round) {
        // On a busy machine, a child that is not waited for may never get past opening the store.
        const bool waitsForACommit = round % 2 == 1;
        const pid_t child = fork();
        if (child == 0) {
            Preferences saved(folder.path());
            // The child loops until it is killed, so it cannot return into the test runner. After
            // three commits in a first round, coins are -3 and goods 3.
            for (bool first = true;; first = false) {
                saved.SetInt("coins", saved.GetInt("coins") - 1);
                saved.SetInt("goods", saved.GetInt("goods") + 1);
                saved.Commit();
                // Stopping here wakes the parent's waitpid, which WUNTRACED makes return for a
                // stopped child too. Odd rounds thus hold at least one commit, and the goods at
                // the end must exceed 0.
                if (first && waitsForACommit) raise(SIGSTOP);
            }
        }
        if (waitsForACommit) {
            waitpid(child, nullptr, WUNTRACED);
            kill(child, SIGCONT);
        }
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        // The child must be gone before the folder is opened again, for it held the lock.
        waitpid(child, nullptr, 0);

        const Preferences saved(folder.path());
        ASSERT_EQ(saved.GetInt("coins"), -saved.GetInt("goods"));
    }
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_GT(Preferences(folder.path()).GetInt("goods"), 0);
}

}  // namespace
}  // namespace engine
