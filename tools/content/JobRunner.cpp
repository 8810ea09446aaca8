/*
 * Decides which jobs must run by comparing a hash of their facts with the one stored by the last
 * build. The constructor loads the old ledger into _previous, each Run spreads its jobs over
 * threads and files the results in _current, and Finish deletes what only _previous lists and
 * saves _current. Perform runs on the worker threads and only reads the members; Run changes them
 * once its workers have ended.
 */
#include "JobRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <thread>

#include "Files.h"

namespace Tolva::Content {

namespace fs = std::filesystem;

JobRunner::JobRunner(Path outputFolder, std::string toolVersion)
    : _outputFolder(std::move(outputFolder)), _toolVersion(std::move(toolVersion)) {
    ReadLedger();
}

bool JobRunner::Run(const std::vector<Job>& jobs) {
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<size_t> next = 0;
    {
        const size_t cores = std::max(1u, std::thread::hardware_concurrency());
        // The end of this block joins the threads, so the outcomes are complete before the loop
        // below reads them.
        std::vector<std::jthread> workers;
        while (workers.size() < std::min(cores, jobs.size())) {
            workers.emplace_back([&] {
                // The shared counter hands each index to one worker, so no two threads write the
                // same outcome and the slots need no lock.
                for (size_t i = next++; i < jobs.size(); i = next++) outcomes[i] = Perform(jobs[i]);
            });
        }
    }

    const size_t errorsBefore = _errors.size();
    for (size_t i = 0; i < jobs.size(); ++i) {
        Outcome& outcome = outcomes[i];
        if (outcome.ran) ++_jobsRun;
        if (!outcome.error.empty()) _errors.push_back(jobs[i].name + ": " + outcome.error);
        _current[jobs[i].name] = std::move(outcome.entry);
    }
    return _errors.size() == errorsBefore;
}

JobRunner::Outcome JobRunner::Perform(const Job& job) const {
    Outcome outcome;
    // Starting from the old entry keeps its outputs listed when the job fails, so Finish does not
    // delete them.
    if (const auto last = _previous.find(job.name); last != _previous.end()) outcome.entry = last->second;
    try {
        std::string fingerprint = Fingerprint(job);
        if (fingerprint == outcome.entry.fingerprint && OutputsExist(outcome.entry)) return outcome;

        outcome.ran = true;
        Entry entry{std::move(fingerprint), {}};
        for (const Path& output : job.run()) entry.outputs.insert(NameBelow(_outputFolder, output));
        outcome.entry = std::move(entry);
    } catch (const std::exception& error) {
        outcome.error = error.what();
        // An empty fingerprint equals no computed one, so the next build runs the job again.
        outcome.entry.fingerprint.clear();
    }
    return outcome;
}

std::string JobRunner::Fingerprint(const Job& job) const {
    std::string facts = _toolVersion;
    // The paths count as well as the versions, so adding, removing or reordering inputs also
    // changes the hash.
    for (const Path& input : job.inputs) facts += '|' + input.string() + '|' + VersionOf(input);
    return std::to_string(std::hash<std::string>{}(facts));
}

bool JobRunner::OutputsExist(const Entry& entry) const {
    return std::ranges::all_of(entry.outputs,
                               [&](const auto& name) { return fs::exists(_outputFolder / name); });
}

void JobRunner::Finish() {
    // A failure keeps later jobs from being offered at all, which does not make their outputs stale.
    if (!_errors.empty()) _current.insert(_previous.begin(), _previous.end());

    // Gathering the wanted outputs of all jobs first spares a file that has passed from one job to
    // another.
    std::set<std::string> wanted;
    for (const auto& [name, entry] : _current) wanted.insert(entry.outputs.begin(), entry.outputs.end());
    for (const auto& [name, entry] : _previous) {
        for (const std::string& output : entry.outputs) {
            if (!wanted.contains(output)) fs::remove(_outputFolder / output);
        }
    }
    WriteLedger();
}

void JobRunner::ReadLedger() {
    if (!fs::exists(LedgerFile())) return;
    try {
        const auto ledger = nlohmann::json::parse(ReadFile(LedgerFile()));
        for (const auto& [name, entry] : ledger.items()) {
            _previous[name] = {entry.at("fingerprint"), entry.at("outputs")};
        }
    } catch (const nlohmann::json::exception&) {
        // A damaged ledger only costs a full build.
        _previous.clear();
    }
}

void JobRunner::WriteLedger() const {
    auto ledger = nlohmann::json::object();
    for (const auto& [name, entry] : _current) {
        ledger[name] = {{"fingerprint", entry.fingerprint}, {"outputs", entry.outputs}};
    }
    WriteFile(LedgerFile(), ledger.dump());
}

} // namespace Tolva::Content
