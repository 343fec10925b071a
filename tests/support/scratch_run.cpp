// Scratch working directories for end-to-end runs.
#include "support/scratch_run.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Binary mode returns the bytes unchanged, carriage returns included. It throws when the file
// cannot be opened.
static std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("test support: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wraps the text in single quotes and turns each quote inside it into '\'' (close, escaped quote,
// reopen); for example, it's becomes 'it'\''s'.
static std::string shell_quote(const std::string &text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the XXXXXX in the buffer itself, so afterwards pattern holds the real
    // directory name.
    std::string pattern = (fs::temp_directory_path() / "korvath-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("test support: cannot make a scratch directory");
    io_dir = pattern;
    // The program's working directory is a "work" folder inside io_dir. The captured standard
    // streams live beside it in io_dir, so they never appear in list() or in the files a program
    // sees.
    dir = io_dir + "/work";
    fs::create_directory(dir);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // Owner permissions are added back first so that remove_all can also clear a folder a test
    // made unwritable. Errors are ignored because a destructor must not throw.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(io_dir, ignored);
}

void ScratchDir::write(const std::string &relative, const std::string &content) const {
    fs::path target = file(relative);
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << content;
    // Checked after writing, so both a failed open and a failed write throw.
    if (!out)
        throw std::runtime_error("test support: cannot write " + target.string());
}

std::string ScratchDir::read(const std::string &relative) const {
    return slurp(file(relative));
}

bool ScratchDir::exists(const std::string &relative) const {
    return fs::exists(file(relative));
}

void ScratchDir::copy_from_source(const std::string &source_relative,
                                  const std::string &relative) const {
    fs::path target = file(relative);
    fs::create_directories(target.parent_path());
    // Overwrites what is already there and copies folders with their contents.
    fs::copy(fs::path(KORVATH_SOURCE_DIR) / source_relative, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ScratchDir::write_script(const std::string &relative, const std::string &content) const {
    write(relative, content);
    // Adds owner read, write and execute so that the shell can run the script directly.
    fs::permissions(file(relative), fs::perms::owner_all, fs::perm_options::add);
}

std::vector<std::string> ScratchDir::list() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

RunResult ScratchDir::run(const std::string &command, const std::string &input,
                          int timeout_seconds) const {
    const std::string in_path = io_dir + "/stdin.txt";
    const std::string out_path = io_dir + "/stdout.txt";
    const std::string err_path = io_dir + "/stderr.txt";
    {
        std::ofstream in(in_path, std::ios::binary | std::ios::trunc);
        in << input;
    }
    // The command is inserted as it stands, so the caller quotes it; every path made here is
    // quoted. The timeout wraps only the command, and the working directory is changed first so
    // that relative paths in the program resolve inside the scratch directory.
    std::string line = "cd " + shell_quote(dir) + " && timeout " + std::to_string(timeout_seconds) +
                       " " + command + " < " + shell_quote(in_path) + " > " +
                       shell_quote(out_path) + " 2> " + shell_quote(err_path);
    int status = std::system(line.c_str());
    RunResult result;
    // A shell ended by a signal gives -1 rather than an exit code.
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both output files are read back even when the command failed, so a test can match its
    // messages.
    result.out = slurp(out_path);
    result.err = slurp(err_path);
    return result;
}

RunResult ScratchDir::run_korvath(const std::string &input, int timeout_seconds) const {
    return run(shell_quote(KORVATH_BINARY), input, timeout_seconds);
}

std::string read_source_file(const std::string &source_relative) {
    return slurp((fs::path(KORVATH_SOURCE_DIR) / source_relative).string());
}

// Each piece ends at a '\n'. For example, "a\nb" gives only {"a"}, and "a\n\n" gives {"a", ""}.
std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}
