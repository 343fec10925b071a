// Runs the built programs in a scratch working directory with scripted standard input,
// and reads and writes the files there.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    int exit_status = -1;
    std::string out;
    std::string err;
};

class ScratchDir {
  public:
    // A new empty directory under the system's temporary directory.
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &path() const { return dir; }
    std::string file(const std::string &relative) const { return dir + "/" + relative; }

    // Writes a file (creating its folders) with exactly the given bytes.
    void write(const std::string &relative, const std::string &content) const;
    std::string read(const std::string &relative) const;
    bool exists(const std::string &relative) const;
    // Copies a file or folder of the source tree into the scratch directory.
    void copy_from_source(const std::string &source_relative, const std::string &relative) const;
    // Writes an executable script (a test double of an external tool).
    void write_script(const std::string &relative, const std::string &content) const;
    // Names of the plain files directly in the directory, sorted.
    std::vector<std::string> list() const;

    // Runs korvath here with the given standard input; never waits longer than the timeout.
    RunResult run_korvath(const std::string &input, int timeout_seconds = 60) const;
    // Runs any command line here, with the given standard input.
    RunResult run(const std::string &command, const std::string &input,
                  int timeout_seconds = 60) const;

  private:
    std::string dir;
    std::string io_dir;
};

// The lines of a text, each without its line break; text after the last line break is dropped.
std::vector<std::string> split_lines(const std::string &text);

// The contents of a file of the source tree.
std::string read_source_file(const std::string &source_relative);
