/*
 * Builds a command line whose subcommands play, replay or print seeded games, and turns the faults
 * found into the exit status. A subcommand's callback runs inside the parsing in Main, after its
 * options have filled the shared members, so once the parsing returns the work is done and
 * _failures is final. Runs over a range of seeds share one path: AddRun registers them, RunSeeds
 * hands the seeds to workers, and the tallies come back as JSON text to be added up.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "abuse/BotGames.h"
#include "abuse/Fault.h"
#include "abuse/Kills.h"
#include "abuse/play/Visit.h"
#include "common/CommandLine.h"
#include "drive/Workers.h"
#include "drive/levels/RandomLevel.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace {

using namespace Tolva;
using Platform::Json;
using Platform::Presentation;

/// Real seconds after which a seed counts as hung.
constexpr unsigned Patience = 1200;

/// Plays one seed. Throws on a fault.
using Run = std::function<Abuse::Tally(int seed)>;

// The options and callbacks registered with _app point at this object's members, so it must not be
// copied or moved once built.
class Program {
public:
    Program() {
        // Exactly one subcommand may be given, which lets them share the same members for seeds
        // and options.
        _app.require_subcommand(1);
        const auto play = [this](int seed) { return Abuse::PlayVisit(VisitOf(seed)); };
        // The digest is part of the key, so each seed keeps a line of its own in the total. Lines
        // come out in the map's text order: seed 10 before seed 2.
        const auto trace = [this](int seed) {
            return Abuse::Tally{{fmt::format("seed {}: {}", seed, Abuse::TraceVisit(VisitOf(seed))), 1}};
        };
        AddVisitOptions(AddRun("play", "Random play; a seed is one visit", play));
        AddVisitOptions(AddRun("trace", "Random play that prints a digest of each visit", trace));
        AddRun("shipped", "Bot games on the shipped levels; a seed is twenty games",
               [](int seed) { return Abuse::PlayShippedLevels(seed); });
        AddRun("generated", "Bot games on boards that mix every mechanic",
               [](int seed) { return Abuse::PlayGeneratedLevels(seed); });
        AddRun("kills", "SIGKILL while buying and saving", Abuse::KillWhileBuying);

        CLI::App* command = _app.add_subcommand("script", "Prints the driver's commands for a seed of play");
        command->add_option("seed", _firstSeed)->required();
        AddVisitOptions(*command);
        command->callback([this] { PrintScript(); });

        command = _app.add_subcommand("audit",
                                      "Carries out the driver's commands read from standard input, "
                                      "judged as random play is");
        command->add_option("seed", _firstSeed, "Decides the device, as in play")->required();
        command->callback([this] { AuditSteps(); });

        command = _app.add_subcommand("level", "Prints the level file of a generated game");
        command->add_option("game", _firstSeed)->required();
        command->callback([this] { std::cout << Drive::MakeRandomLevel(_firstSeed).ToJson(1) << '\n'; });
    }

    int Main(int argc, char** argv) {
        // On a bad command line or --help this macro returns from Main with the exit code of
        // CLI11.
        CLI11_PARSE(_app, argc, argv);
        return _failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    CLI::App& AddRun(const std::string& name, const std::string& help, const Run& run) {
        CLI::App& command = *_app.add_subcommand(name, help);
        AddRange(command, "--seeds", _firstSeed, _lastSeed, "Such as 7 or 1-500");
        AddJobs(command, _jobs);
        command.callback([this, name, run] { RunSeeds(name, run); });
        return command;
    }

    void AddVisitOptions(CLI::App& command) {
        const std::map<std::string, Presentation> ways{{"batches", Presentation::Counting},
                                                       {"pixels", Presentation::Offscreen}};
        command.add_option("--inputs", _visit.inputs, "Inputs of each visit")->check(CLI::PositiveNumber);
        // IsMember refuses unknown names before this is called, so at finds its key. The map is
        // captured by copy because the local one is gone by then.
        const auto setDrawing = [this, ways](const std::string& way) { _visit.presentation = ways.at(way); };
        command.add_option_function<std::string>("--draw", setDrawing, "How far every frame is drawn")
            ->check(CLI::IsMember(ways));
    }

    Abuse::Visit VisitOf(int seed) const {
        Abuse::Visit visit = _visit;
        visit.seed = seed;
        return visit;
    }

    /// Prints the seeds that fail, then the tally of the others.
    void RunSeeds(const std::string& name, const Run& run) {
        Platform::Log::SetEcho(false);
        // Both ends count: 5 to 8 gives 4 seeds, and index 3 is seed 8.
        const int count = _lastSeed - _firstSeed + 1;
        const auto results = Drive::RunInWorkers(count, _jobs, "seeds", [&](int index) {
            // A new alarm replaces the pending one, so the time starts over with each seed.
            // SIGALRM, if nothing handles it, ends the process.
            alarm(Patience);
            return Json(run(_firstSeed + index)).dump();
        });

        Abuse::Tally total;
        for (int index = 0; index < count; ++index) {
            const Drive::WorkResult& result = results[index];
            // The text of a failed seed is its message, not a tally, so it must not reach the
            // parser below.
            if (!result.succeeded) {
                fmt::print("FAILED {} seed {}: {}\n", name, _firstSeed + index, result.text);
                ++_failures;
                continue;
            }
            for (const auto& [what, times] : Json::parse(result.text).get<Abuse::Tally>())
                total[what] += times;
        }
        for (const auto& [what, times] : total) fmt::print("{:9} {}\n", times, what);
        fmt::print("{}: {} of {} seeds failed\n", name, _failures, count);
    }

    void PrintScript() const {
        // Goes to standard error, so that it does not mix with the commands on standard output,
        // which audit can read back.
        std::cerr << "For: tolva-drive " << Abuse::DriverOptionsOf(_firstSeed) << '\n';
        Abuse::Visit visit = VisitOf(_firstSeed);
        // Flushed one by one, so the commands up to a crash are still printed.
        visit.onCommand = [](const std::string& command) { std::cout << command << '\n' << std::flush; };
        Abuse::PlayVisit(visit);
    }

    /// Prints the fault, or the tally.
    void AuditSteps() {
        std::vector<std::string> steps;
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty()) steps.push_back(line);
        }
        // Only a Fault is reported as a finding here; other exceptions go on to main. The whole
        // audit ends before the first line of its tally is printed.
        try {
            for (const auto& [what, times] : Abuse::AuditSteps(VisitOf(_firstSeed), steps))
                fmt::print("{:9} {}\n", times, what);
            fmt::print("audit: no fault\n");
        } catch (const Abuse::Fault& fault) {
            fmt::print("FAILED audit: {}\n", fault.what());
            ++_failures;
        }
    }

    CLI::App _app{"Tries to break the game; every run can be repeated from its seed"};
    int _firstSeed = 1;
    int _lastSeed = 1;
    int _jobs = 1;
    int _failures = 0;
    Abuse::Visit _visit;
};

} // namespace

// The try covers the whole body, the building of Program included, so a standard exception ends in
// a message and a failing status.
int main(int argc, char** argv) try {
    return Program().Main(argc, argv);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
