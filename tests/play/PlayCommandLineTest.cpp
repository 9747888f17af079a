// The desktop binary's --play, --replay and --record: the outcome line and the exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Runs the built binary through a shell and judges it by its standard output and exit code alone.
// glimmer() gathers both into a CliRun, whose code stays -1 if popen fails or the shell does not
// exit normally. lastLine() then picks out the outcome line, whatever was printed before it.
struct CliRun {
    std::string out;
    int code = -1;
};

// The shell splits args at spaces, so one string can carry several options.
CliRun glimmer(const std::string& args) {
    char dir[] = "/tmp/gd-play-cli-XXXXXX";
    // mkdtemp writes the new name over the X's, so dir has to be a writable array.
    const char* made = ::mkdtemp(dir);
    std::string cmd = std::string(GD_BINARY_DIR) + "/glimmer-dash --headless --data-dir " +
                      (made ? made : "/tmp") + " " + args + " 2>/dev/null";
    CliRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    // pclose returns a wait status, which must be unpacked to get the exit code.
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string lastLine(const std::string& out) {
    // Skips trailing newlines: "a\nb\n\n" gives "b", and output of newlines alone gives an empty
    // string.
    size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    size_t start = out.rfind('\n', end);
    return out.substr(start == std::string::npos ? 0 : start + 1,
                      end + 1 - (start == std::string::npos ? 0 : start + 1));
}

TEST(PlayCommandLine, ALevelWithoutAnEndPrintsUnfinished) {
    CliRun r = glimmer("--play 2 --frames 5");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(lastLine(r.out), "unfinished score 0 stars 0 coins 0 frames 5");
}

TEST(PlayCommandLine, ErrorsExitWithTwo) {
    struct Case {
        const char* args;
        const char* why;
    } cases[] = {
        {"--play 999", "no such level"},
        {"--play 0", "not a level number"},
        {"--play 2 --replay /nowhere/script.txt", "unreadable script"},
    };
    for (const Case& c : cases) EXPECT_EQ(glimmer(c.args).code, 2) << c.why;
}

TEST(PlayCommandLine, RecordsWhatItReplays) {
    std::string script = std::string(GD_BINARY_DIR) + "/play_cli_script.txt";
    std::string recorded = std::string(GD_BINARY_DIR) + "/play_cli_recorded.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the binary reads it.
    std::ofstream(script) << "50 L\n60 UL\n70 -\n80 back\n90 back\n";
    CliRun r = glimmer("--play 2 --frames 100 --replay " + script + " --record " + recorded);
    EXPECT_EQ(lastLine(r.out).rfind("unfinished", 0), 0u) << r.out;
    std::ifstream in(recorded);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* line : {"50 L\n", "60 UL\n", "70 -\n", "80 back\n", "90 back\n"})
        EXPECT_NE(all.find(line), std::string::npos) << line << " in\n" << all;
}

}  // namespace
