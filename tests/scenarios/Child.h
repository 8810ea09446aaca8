#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "common/TempFolder.h"

namespace Tolva::Testing {

/// A program that a test has started, with nothing on its standard input. It is asked to end when this goes.
class Child {
public:
    /// The first argument names the program, which is looked up on the PATH.
    explicit Child(std::vector<std::string> arguments);
    ~Child() { Terminate(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Gives the exit code, or -1 when a signal has ended the program.
    int Wait();
    /// Sends SIGTERM and waits.
    int Terminate();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TempFolder _streams;
    pid_t _id = 0;
    int _status = 0;
};

} // namespace Tolva::Testing
