#include <stb/stb_image.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "common/ErrorWatch.h"
#include "platform/Presentation.h"
#include "platform/core/Format.h"
#include "ui/ScreenTest.h"

namespace Tolva::Testing {
namespace {

/// A screen as drawn, pixels from the top left.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file)
        : _pixels(stbi_load(file.c_str(), &_width, &_height, nullptr, STBI_rgb), &stbi_image_free) {
        if (!_pixels) throw std::runtime_error("cannot read " + file.string());
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    int At(int x, int y) const {
        const stbi_uc* pixel = _pixels.get() + (static_cast<size_t>(y) * _width + x) * STBI_rgb;
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// The share of the column's pixels that have its most common colour: 1 for a flat bar.
    float FlatShare(int x) const {
        std::map<int, int> counts;
        int most = 0;
        for (int y = 0; y < _height; ++y) most = std::max(most, ++counts[At(x, y)]);
        return static_cast<float>(most) / static_cast<float>(_height);
    }

    /// The longest run of rows above `bottom` along which the column at `x` differs sharply from the one to
    /// its left: where a picture ends in a straight cut.
    int LongestCut(int x, int bottom) const {
        constexpr int Sharp = 90; // the sum of the three channels' differences
        int longest = 0;
        int run = 0;
        for (int y = 0; y < bottom; ++y) {
            const int left = At(x - 1, y);
            const int right = At(x, y);
            int difference = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                difference += std::abs((left >> shift & 0xff) - (right >> shift & 0xff));
            run = difference > Sharp ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

private:
    int _width = 0;
    int _height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> _pixels;
};

struct WideScreen {
    const char* name;
    Platform::Vec2Int pixels;
};

void PrintTo(const WideScreen& screen, std::ostream* out) {
    *out << screen.name;
}

/// Screens wider than 3:4, where the canvases match the height and show more than 960 units across.
constexpr WideScreen WideScreens[] = {
    {"FoldableOpened", {1812, 2176}}, // 5:6
    {"AlmostSquare", {1200, 1300}},   // the widest that the art is made for
};

class ScreenEdgesTest : public ScreenTest, public testing::WithParamInterface<WideScreen> {
protected:
    ScreenEdgesTest() {
        options.presentation = Platform::Presentation::Offscreen;
        options.game.screenSize = GetParam().pixels;
        std::filesystem::remove(overlay.Path() / "ExcelTableDatas/Game/stages.json");
    }

    /// What is wrong with the edges of the screen as it is drawn now; empty when nothing is.
    std::string EdgeFaults(const std::string& name, bool hasGarland = false) {
        const std::filesystem::path file = data.Path() / (name + ".png");
        Do("shot " + file.string());
        const Shot shot(file);
        std::string faults;
        for (const int x : {0, shot.Width() - 1}) {
            if (shot.FlatShare(x) > MostFlat)
                faults += Platform::Format("{0}: the column at x {1} is one flat colour\n", name, x);
        }
        if (!hasGarland) return faults;

        // The garland hangs in the top sixth; the HUD's panels begin further in than a tenth of the width.
        for (int x = 1; x < shot.Width() / 10; ++x) {
            if (shot.LongestCut(x, shot.Height() / 6) > shot.Height() / 40)
                faults += Platform::Format("{0}: the top art ends in a straight line at x {1}\n", name, x);
            if (shot.LongestCut(shot.Width() - x, shot.Height() / 6) > shot.Height() / 40)
                faults += Platform::Format("{0}: the top art ends in a straight line at x {1}\n", name,
                                           shot.Width() - x);
        }
        return faults;
    }

    static constexpr float MostFlat = 0.5F;
};

TEST_P(ScreenEdgesTest, BackdropsAndTheGarlandReachTheEdges) {
    // In a process of its own that skips the leak check, because the graphics driver leaks.
    const auto drawAndCheck = [&] {
        std::string faults;
        Restart();
        game->UntilWidget("TitleWidget");
        faults += EdgeFaults("title");

        game->UntilPage("LobbyPage");
        game->Frames(60);
        faults += EdgeFaults("story");

        Press("LobbyWidget", "choice_2");
        Press("GameStartPopupWidget", "Close");
        game->Frames(60);
        faults += EdgeFaults("lobby");

        Press("LobbyWidget", "Jewels/Add");
        game->Frames(60);
        faults += EdgeFaults("shop");
        game->Back();
        game->Frames(30);

        Do("start");
        Do("until engine USERTURN");
        faults += EdgeFaults("level", true);

        if (const int errors = TakeErrors("")) faults += Platform::Format("{0} errors were logged\n", errors);
        std::cerr << faults;
        std::_Exit(faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(drawAndCheck(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenEdgesTest, testing::ValuesIn(WideScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tolva::Testing
