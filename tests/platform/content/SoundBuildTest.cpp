/*
 * Builds sounds from text notations and checks the length and format of the resulting clips, then
 * the messages for faulty notation. As the output folder is also the runtime's content folder, the
 * clips are loaded like any others.
 */
#include "platform/RuntimeTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ContentTool.h"

namespace Tolva::Platform {
namespace {

class SoundBuildTest : public RuntimeTest {
protected:
    ToolRun Build() { return BuildContent(source.Path(), content.Path()); }

    TempFolder source;
};

// The second note of ping starts at 0.3 s and lasts 0.2 s, which makes 0.5. The score has two bars
// of chords; at tempo 120 a beat takes 0.5 s, and with four beats to the bar that makes 4 s,
// though the part spells out only one bar.
TEST_F(SoundBuildTest, ARecipeAndAScoreBecomeClipsOfTheirLength) {
    source.Write("Audios/SFX/ping.recipe", "effect level=-8  # a comment\nsine C5 F#5 length=0.2 step=0.3");
    source.Write("Audios/BGM/tune.score",
                 "piece tempo=120 steps=8\nchords C | G\npart flute program=74\n"
                 "| E5 - G5 - . 1 x - |");
    const ToolRun run = Build();
    ASSERT_TRUE(run.succeeded) << run.output;

    // The score loops, so it ends with its second bar although its last notes ring on.
    for (const auto& [path, seconds] : {std::pair{"Audios/SFX/ping", 0.5}, {"Audios/BGM/tune", 4.0}}) {
        const auto clip = TheAssets().Load<AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->length, seconds, 0.02) << path;
        // An Ogg stream starts with these four letters, so the file was really encoded.
        EXPECT_TRUE(ReadFile(clip->file).value_or("").starts_with("OggS")) << path;
    }
}

// All faulty files go through a single build, so it must carry on after the first fault and report
// every one. The search text joins file name and fault, which ties each message to its own file.
TEST_F(SoundBuildTest, AFaultInTheNotationNamesItsFileAndItsLine) {
    struct Case {
        std::string file;
        std::string text;
        std::string fault;
    };
    const std::string head = "piece steps=2\nchords C\npart flute\n";
    const Case cases[] = {
        {"voice.recipe", "# a comment\n\nkazoo C4", "line 3: unknown voice kazoo"},
        {"setting.recipe", "sine C4 lenght=1", "line 1: unknown setting lenght"},
        {"number.recipe", "sine C4 gain=loud", "line 1: \"loud\" is not a number"},
        {"attack.recipe", "sine C4 length=0.1 attack=0.2", "line 1: the attack must fit the length"},
        {"silent.recipe", "sine C4 gain=0", "the recipe is silent"},
        {"chord.score", "piece steps=1\nchords C | H7\npart flute\n| x |", "unknown chord H7"},
        {"mute.score", "chords C", "a score needs chords and a part"},
        {"orphan.score", "| C4 C4 |", "line 1: unexpected |"},
        {"bar.score", head + "| C4 C4 | C4 |", "line 4: a bar must have 2 steps"},
        {"note.score", head + "| C4 H4 |", "unknown note H4"},
        {"empty.score", head, "a part has no bars"},
    };
    for (const Case& c : cases) source.Write("Audios/" + c.file, c.text);
    const ToolRun run = Build();
    EXPECT_FALSE(run.succeeded);
    for (const Case& c : cases)
        EXPECT_NE(run.output.find(c.file + ": " + c.fault), std::string::npos) << c.file << '\n'
                                                                               << run.output;
}

} // namespace
} // namespace Tolva::Platform
