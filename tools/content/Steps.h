#pragma once

#include "JobRunner.h"

namespace Tolva::Content {

/// The folders of one build.
struct Folders {
    Path source;
    Path output;
};

/// Checks that every JSON file is well formed and copies it.
void CopyDocuments(const Folders& folders, JobRunner& runner);

/// Copies the installed font files that the descriptors in Fonts/ name.
void CopyFonts(const Folders& folders, JobRunner& runner);

/// Rasterises Sprite/**.svg, packs the pictures into atlas pages and writes Sprite/index.json.
void BuildSprites(const Folders& folders, JobRunner& runner);

/// Turns the scores and recipes of Audios/ into Ogg files and writes their lengths to Audios/index.json.
void BuildSounds(const Folders& folders, JobRunner& runner);

} // namespace Tolva::Content
