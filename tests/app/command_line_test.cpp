#include "command_line.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvanel;

namespace {

// One command line, and what a person sees: the exit status (none: the windows open), the first
// line on standard output and everything on standard error.
struct ArgumentsCase {
    std::string name;
    std::vector<const char *> arguments;
    std::optional<int> status;
    std::string outFirstLine;
    std::string err;
};

std::string unknown(const std::string &argument) {
    return "zorvanel: unknown argument '" + argument +
           "'\nTry 'zorvanel --help' for more information.\n";
}

const std::vector<ArgumentsCase> Cases = {
    {"none", {}, std::nullopt, "", ""},
    {"version", {"--version"}, 0, "zorvanel 1.0.0", ""},
    {"help", {"--help"}, 0, "Usage: zorvanel [--help | --version]", ""},
    {"helpThenVersion", {"--help", "--version"}, 0, "Usage: zorvanel [--help | --version]", ""},
    {"versionThenHelp", {"--version", "--help"}, 0, "zorvanel 1.0.0", ""},
    // The toolkit's own options, which would rename, move, mirror or restyle the windows.
    {"qtWindowTitle",
     {"-qwindowtitle", "X", "-qwindowgeometry", "200x100+0+0"},
     2,
     "",
     unknown("-qwindowtitle")},
    {"qtReverse", {"-reverse"}, 2, "", unknown("-reverse")},
    {"qtStyle", {"-style=Fusion"}, 2, "", unknown("-style=Fusion")},
    {"qtPlatform", {"-platform", "offscreen"}, 2, "", unknown("-platform")},
    // An unknown argument after a known one still stops the program.
    {"helpThenStyle", {"--help", "-style", "Fusion"}, 2, "", unknown("-style")},
    {"versionThenFile", {"--version", "notes.txt"}, 2, "", unknown("notes.txt")},
    {"singleDashHelp", {"-help"}, 2, "", unknown("-help")},
    {"longerVersion", {"--versions"}, 2, "", unknown("--versions")},
    {"empty", {""}, 2, "", unknown("")},
};

void PrintTo(const ArgumentsCase &row, std::ostream *os) {
    *os << row.name;
}

class ArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

} // namespace

TEST_P(ArgumentsTest, StatusAndMessages) {
    const ArgumentsCase &row = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(answerArguments(row.arguments, out, err), row.status);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), row.outFirstLine);
    EXPECT_EQ(err.str(), row.err);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ArgumentsTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ArgumentsCase> &param) {
                             return param.param.name;
                         });

// An answer that cannot be written is reported, and is no success.
TEST(AnswerTest, UnwritableAnswerFails) {
    for (const char *option : {"--help", "--version"}) {
        std::ostream out(nullptr); // takes nothing
        std::ostringstream err;
        const std::vector<const char *> arguments = {option};
        EXPECT_EQ(answerArguments(arguments, out, err), 1) << option;
        EXPECT_EQ(err.str(), "zorvanel: could not write the answer\n") << option;
    }
}

// The usage names both options, so that --help answers what it promises.
TEST(HelpTest, DescribesBothOptions) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<const char *> help = {"--help"};
    (void)answerArguments(help, out, err);
    EXPECT_NE(out.str().find("\n  --help "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\n  --version "), std::string::npos) << out.str();
}
