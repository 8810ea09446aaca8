// tolva-fuzz --target=level|save|reply CORPUS [options of libFuzzer]
//
// The target's samples are written into the folder CORPUS. With files in its place, each of them is played.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "abuse/Dice.h"
#include "abuse/fuzz/FuzzTarget.h"
#include "abuse/fuzz/JsonMutation.h"
#include "platform/core/Log.h"

namespace {

using namespace Tolva;

/// Playing takes hundreds of times as long as reading, so only one input in so many is played.
constexpr std::size_t AcceptedPerPlay = 40;
constexpr std::size_t RefusedPerPlay = 1000;

/// Never destroyed: the game must not end among the static destructors.
Abuse::FuzzTarget* target = nullptr;
bool playsEveryInput = true;

void WriteSamples(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& sample : target->Samples()) {
        std::ofstream(corpus / ("sample-" + std::to_string(++number))) << sample;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view Option = "--target=";
    Platform::Log::SetEcho(false);
    const std::vector<std::string_view> arguments(*argv, *argv + *argc);
    if (arguments.size() > 2 && arguments[1].starts_with(Option)) {
        target = Abuse::FuzzTarget::Make(arguments[1].substr(Option.size())).release();
    }
    if (!target) {
        std::fputs("usage: tolva-fuzz --target=level|save|reply CORPUS|FILE... [options of libFuzzer]\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    playsEveryInput = !std::filesystem::is_directory(arguments[2]);
    if (!playsEveryInput) WriteSamples(arguments[2]);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Abuse::Dice dice(seed);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> mutated = dice.OneIn(3) ? std::nullopt : Abuse::MutateJson(input, dice);
    if (!mutated || mutated->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*mutated, data);
    return mutated->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t perPlay = target->Read(input) ? AcceptedPerPlay : RefusedPerPlay;
    if (playsEveryInput || std::hash<std::string_view>()(input) % perPlay == 0) target->Play(input);
    return 0;
}
