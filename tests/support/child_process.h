#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace tallowby {

/// A real program under test. It is killed if it still runs when this goes.
class ChildProcess {
public:
    /// The path of one of the programs built beside the tests.
    static std::string built(const std::string& name);

    /// The environment is this process's, changed by each "NAME=value" and without each "NAME".
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();

    pid_t id() const { return id_; }
    void writeLine(const std::string& line) const;
    void closeInput() const;
    /// The next line of standard output. Throws when the program ends or stays silent instead.
    std::string readLine();
    /// All that it has written to standard error so far.
    std::string errors() const { return files_.read("stderr"); }

    void signal(int number) const;
    /// Waits for the end. As in a shell, death by a signal is 128 plus its number.
    int exitCode();

private:
    TempFolder files_;
    FileDescriptor channel_;
    std::string unread_;
    pid_t id_ = 0;
};

}  // namespace tallowby
