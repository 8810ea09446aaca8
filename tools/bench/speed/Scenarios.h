#pragma once

#include <string_view>

#include "bench/speed/Figure.h"

/// The measurements of the speed table. Each starts a game of its own, and throws when that goes wrong.
namespace Tolva::Bench {

/// The whole campaign headless: its pace and the memory. The process must have done nothing before.
Figures MeasureHeadless();
/// What 190 more levels add to the heap and to the scene.
Figures MeasureGrowth();
/// The platform layer alone, with 81 tiles, 81 animated pieces and 300 particles.
Figures MeasureBoardScene();
/// Two rainbows swapped on a full board.
Figures MeasureRainbows();
/// Every frame from the splash to the end of the last level.
Figures MeasureCampaign();

/// Starts this program anew with `FirstFrameCommand`, and waits for its first frame.
Figures MeasureLaunch();
constexpr std::string_view FirstFrameCommand = "first-frame";
/// Starts the game as its `main` does, draws one frame, says so on standard output, and quits.
void DrawFirstFrame(bool inWindow);

} // namespace Tolva::Bench
