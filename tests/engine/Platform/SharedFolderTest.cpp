/*
 * Tests a folder of records on the real file system: how names become files, which permissions
 * they get, and how a transaction shuts out another process. The fixture gives a test its own
 * temporary directory and removes it afterwards. The second test forks, and a pipe fixes the order
 * in which parent and child take the lock.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Platform/SharedFolder.h"

namespace Engine {
namespace {

class SharedFolderTest : public testing::Test {
protected:
    SharedFolderTest() {
        std::string path = std::filesystem::temp_directory_path() / "quorvane-cloud-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        root = mkdtemp(path.data());
    }
    ~SharedFolderTest() override { std::filesystem::remove_all(root); }

    static unsigned Mode(const std::filesystem::path& path) {
        // Zeroed first, so a path that does not exist reads as mode 0 and fails the comparison.
        struct stat status{};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    }

    std::filesystem::path root;
};

TEST_F(SharedFolderTest, RecordsAreTheOwnersAloneAndTheirNamesStayInside) {
    const SharedFolder folder(root / "cloud");
    EXPECT_FALSE(folder.Read("accounts", "ann"));
    folder.Write("accounts", "../ann", "one");
    folder.Write("accounts", "../ann", "two");
    EXPECT_EQ(folder.Read("accounts", "../ann"), "two");
    EXPECT_FALSE(std::filesystem::exists(root / "cloud" / "ann"));
    EXPECT_EQ(Mode(root / "cloud"), 0700u);
    EXPECT_EQ(Mode(root / "cloud" / "accounts" / "%2E%2E%2Fann"), 0600u);
    folder.Delete("accounts", "../ann");
    // Deleting a record that is already gone must not be an error.
    folder.Delete("accounts", "../ann");
    EXPECT_FALSE(folder.Read("accounts", "../ann"));
}

TEST_F(SharedFolderTest, AnotherProcessWaitsForTheTransactionThatIsOpen) {
    const SharedFolder folder(root);
    // The other process starts first: a lock taken before a fork would be its lock too.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char signal = 0;
        // Blocks until the parent holds the transaction and sends its byte.
        if (read(go[0], &signal, 1) != 1) _exit(1);
        const SharedFolder::Transaction mine(folder);
        folder.Write("marks", "child", "in");
        // Leaves without running the fixture's destructor, which would delete the folder under the
        // parent.
        _exit(0);
    }
    std::optional<SharedFolder::Transaction> held(std::in_place, folder);
    ASSERT_EQ(write(go[1], "!", 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(folder.Read("marks", "child")) << "the other process went in while the folder was held";
    // The transaction has to end before waitpid: the child is waiting for it, so the two processes
    // would otherwise wait for each other for ever.
    held.reset();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(folder.Read("marks", "child"), "in");
    close(go[0]);
    close(go[1]);
}

} // namespace
} // namespace Engine
