// The input is the text of a level file.

#include "abuse/Fault.h"
#include "abuse/fuzz/FuzzTarget.h"
#include "board/level/LevelFile.h"
#include "data/tables/GameDataManager.h"
#include "drive/BoardPlayer.h"
#include "drive/BoardReport.h"
#include "drive/Driver.h"
#include "drive/levels/RandomLevel.h"
#include "engine/GameEngine.h"
#include "framework/Global.h"
#include "platform/assets/Assets.h"

namespace Tolva::Abuse {
namespace {

using Drive::BoardPlayer;
using Platform::TheAssets;

// Keeps one driver for all inputs, so each Play builds its level in a game that earlier inputs
// have already used.
class LevelTarget final : public FuzzTarget {
public:
    LevelTarget() {
        _driver.SetRecordingEvents(false);
        // Two samples for each level number: the shipped file, and a random level made from that
        // number.
        for (int level = 1; level <= Global::GameDataMgr().MAX_LEVEL(); ++level) {
            _samples.push_back(TheAssets().ReadText("LevelDatas/" + std::to_string(level) + ".json").value());
            _samples.push_back(Drive::MakeRandomLevel(level).ToJson(1));
        }
        _player.BuildLevel(1);
    }

    std::vector<std::string> Samples() override { return _samples; }

    bool Read(std::string_view input) override {
        const LevelFileResult result = ReadLevelFile(input, "input");
        // A refusal must carry an error text; one without it is itself a fault.
        if (!result.level && result.error.empty()) throw Fault("a level is refused without a word");
        return result.level.has_value();
    }

    void Play(std::string_view input) override {
        // Refused input ends here, so BuildLevel gets only text that ReadLevelFile accepts.
        if (!Read(input)) return;
        const ErrorTrap errors;
        _player.BuildLevel(1, input);

        // Refills of one colour that can line up are refused, but a cascade of few colours may still
        // outlast the frames played, so nothing here waits for the board to settle.
        constexpr int FramesPlayed = 420;
        // The engine is looked up again before each step, since the loop must stop once there is
        // none.
        for (int frame = 0; frame < FramesPlayed && BoardPlayer::FindEngine(); ++frame) {
            Step(BoardPlayer::Engine());
            errors.Check();
        }
    }

private:
    void Step(const GameEngine& engine) {
        // This counts on the order of the enum: every state up to TUTORIAL has its popups closed.
        // The state is asked again below, after that has been done.
        if (engine.EnumEngineState() <= E_EngineState::TUTORIAL) BoardPlayer::ClosePopups();
        if (engine.EnumEngineState() == E_EngineState::USERTURN) {
            if (const auto fault = Drive::FindBoardFault(*engine.CurrentBoard())) throw Fault(*fault);
            _player.MakeBotMove();
        }
        _driver.Frames();
    }

    // Declared before _player, which is built from it and so must be destroyed first.
    Drive::Driver _driver;
    BoardPlayer _player{_driver};
    std::vector<std::string> _samples;
};

} // namespace

std::unique_ptr<FuzzTarget> MakeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

} // namespace Tolva::Abuse
