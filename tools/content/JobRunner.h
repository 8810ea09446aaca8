#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tolva::Content {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;

/// One step of the content build: files in, files out.
struct Job {
    /// Names the job across builds, and in its error line. Usually the source's path below the content
    /// folder.
    std::string name;
    /// The job runs again when one of these has changed, or the list itself has.
    Paths inputs;
    /// Does the work, on any thread, and answers the files it wrote. Throws to fail.
    std::function<Paths()> run;
};

/// Runs jobs in parallel, skips those whose inputs are unchanged, and deletes what no job makes any more.
/// It keeps a ledger in the output folder and never deletes a file that the ledger does not list.
class JobRunner {
public:
    /// Every job runs again when `toolVersion` differs from that of the last build.
    JobRunner(Path outputFolder, std::string toolVersion);

    /// Runs independent jobs and returns when all have ended. False when one of them failed.
    bool Run(const std::vector<Job>& jobs);

    /// Deletes stale outputs and saves the ledger. Called once, after the last Run.
    void Finish();

    /// A place for files that pass from one job to another and that the game never reads.
    Path CacheFolder() const { return _outputFolder / ".cache"; }

    /// One line for each failed job: its name and the cause.
    const std::vector<std::string>& Errors() const { return _errors; }
    /// How many jobs were not up to date.
    int JobsRun() const { return _jobsRun; }

private:
    struct Entry {
        std::string fingerprint;
        /// Relative to the output folder.
        std::set<std::string> outputs;
    };
    struct Outcome {
        Entry entry;
        bool ran = false;
        std::string error;
    };
    using Ledger = std::map<std::string, Entry>;

    Outcome Perform(const Job& job) const;
    std::string Fingerprint(const Job& job) const;
    bool OutputsExist(const Entry& entry) const;
    Path LedgerFile() const { return CacheFolder() / "ledger.json"; }
    void ReadLedger();
    void WriteLedger() const;

    Path _outputFolder;
    std::string _toolVersion;
    Ledger _previous;
    Ledger _current;
    std::vector<std::string> _errors;
    int _jobsRun = 0;
};

} // namespace Tolva::Content
