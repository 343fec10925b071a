// Test helpers for the triangulation's messages: capturing a standard stream, and a regular
// expression that matches one exact text (for the process-ending paths).
#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Collects what is written to a standard stream while it lives.
class StreamCapture {
  public:
    explicit StreamCapture(std::ostream &stream) : target(stream), saved(stream.rdbuf()) {
        target.rdbuf(collected.rdbuf());
    }
    ~StreamCapture() { target.rdbuf(saved); }
    StreamCapture(const StreamCapture &) = delete;
    StreamCapture &operator=(const StreamCapture &) = delete;

    std::string text() const { return collected.str(); }

  private:
    std::ostream &target;
    std::streambuf *saved;
    std::ostringstream collected;
};

// An extended regular expression that matches exactly the given text and nothing more.
inline std::string exactly(const std::string &text) {
    std::string pattern = "^";
    for (char c : text) {
        if (std::string(".[]()*+?{}|^$\\").find(c) != std::string::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "$";
}
