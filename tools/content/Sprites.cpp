/*
 * Builds the sprite atlases in three rounds, each of which reads the files of the one before: SVG
 * to PNG, PNG to atlas pages with a listing, and listings to one index. AtlasOf decides from a
 * sprite's name which atlas it joins. A round in which a job fails ends the build of the sprites,
 * since the next would lack input. The PNG files and listings live in the cache folder, the pages
 * and the index in the output.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "AtlasLayout.h"
#include "Bitmap.h"
#include "Files.h"
#include "Process.h"
#include "Steps.h"
#include "SvgHeader.h"

namespace Tolva::Content {
namespace {

using Json = nlohmann::json;

/// Pictures in these folders are large and seen one at a time, so each is an atlas of its own.
constexpr std::array<std::string_view, 2> BackdropFolders{"Backgrounds", "Ingame"};
/// Play mixes the pictures of these folders at any moment. They share one atlas, which saves draw calls, and
/// the game keeps it loaded.
constexpr std::array<std::string_view, 3> ResidentFolders{"Board", "Fx", "UI"};
// Names the atlas and also marks it: PackAtlas compares with this to set the "resident" flag of a
// page.
constexpr std::string_view ResidentAtlas = "Resident";
/// The atlas of the pictures that lie directly in Sprite/.
constexpr std::string_view LooseAtlas = "Loose";

struct Picture {
    /// The sprite's name: its path below Sprite/ without the extension.
    std::string name;
    Path svg;
    Path png;
};

// Only the first folder counts: "Board/gems/red" joins "Resident", "Shop/icons/coin" joins "Shop",
// and "logo" joins "Loose". "Ingame/cave" keeps its full name and so gets an atlas to itself.
std::string AtlasOf(const std::string& spriteName) {
    const size_t slash = spriteName.find('/');
    if (slash == std::string::npos) return std::string(LooseAtlas);
    const std::string folder = spriteName.substr(0, slash);
    if (std::ranges::count(ResidentFolders, folder) > 0) return std::string(ResidentAtlas);
    return std::ranges::count(BackdropFolders, folder) > 0 ? spriteName : folder;
}

Paths Rasterise(const Picture& picture) {
    const SvgHeader header = SvgHeader::Parse(ReadFile(picture.svg));
    // Checked before the conversion, so an oversized picture fails under its own name and not
    // later as part of an atlas.
    if (std::max(header.PixelWidth(), header.PixelHeight()) > AtlasLayout::MaxPictureSide) {
        throw std::runtime_error("a side exceeds " + std::to_string(AtlasLayout::MaxPictureSide) +
                                 " pixels; lower its data-scale");
    }
    WriteFile(picture.png,
              RunProgram({"rsvg-convert", "--width", std::to_string(header.PixelWidth()), "--height",
                          std::to_string(header.PixelHeight()), picture.svg.string()}));
    return {picture.png};
}

/// Writes the pages of one atlas, and its part of the index to `listing`.
Paths PackAtlas(const std::string& atlas, const std::vector<Picture>& pictures, const Path& pageFolder,
                const Path& listing) {
    // Bitmaps, sizes, places and pictures share one index, so they must all keep the order of
    // `pictures`.
    std::vector<Bitmap> bitmaps;
    std::vector<PixelSize> sizes;
    for (const Picture& picture : pictures) {
        const Bitmap& bitmap = bitmaps.emplace_back(Bitmap::FromPng(ReadFile(picture.png)));
        sizes.push_back({bitmap.Width(), bitmap.Height()});
    }
    const AtlasLayout layout = AtlasLayout::Pack(sizes);

    // The pages are added below, because their number is known only after packing. The job runner
    // needs the full list to notice missing files and delete stale ones.
    Paths written{listing};
    Json pages = Json::array();
    for (const PixelSize& size : layout.pages) {
        Bitmap page(size.width, size.height);
        Json sprites = Json::object();
        for (size_t i = 0; i < pictures.size(); ++i) {
            const AtlasLayout::Place& place = layout.places[i];
            // The pages finished so far give the number of the current one, so a page must be
            // appended only after its sprites are placed.
            if (place.page != static_cast<int>(pages.size())) continue;
            page.PasteExtruded(bitmaps[i], place.x, place.y, AtlasLayout::Border);
            const SvgHeader header = SvgHeader::Parse(ReadFile(pictures[i].svg));
            // The rectangle is in page pixels, while size and slice are in display units. A
            // picture 40 units wide at scale 2 has a rectangle 80 wide and a size of 40.
            sprites[pictures[i].name] = {{"rect", {place.x, place.y, sizes[i].width, sizes[i].height}},
                                         {"size", {header.width, header.height}},
                                         {"pivot", header.pivot},
                                         {"slice", header.slice}};
        }
        const std::string file = atlas + '.' + std::to_string(pages.size()) + ".rgba.zst";
        written.push_back(pageFolder / file);
        WriteFile(written.back(), page.Compressed());
        pages.push_back({{"file", file},
                         {"width", size.width},
                         {"height", size.height},
                         {"resident", atlas == ResidentAtlas},
                         {"sprites", sprites}});
    }
    WriteFile(listing, pages.dump());
    return written;
}

Paths WriteIndex(const Paths& listings, const Path& index) {
    Json pages = Json::array();
    for (const Path& listing : listings) {
        // Each listing is an array of pages, and these are joined into one flat array in the order
        // of the listings.
        for (Json& page : Json::parse(ReadFile(listing))) pages.push_back(std::move(page));
    }
    WriteFile(index, Json{{"pages", pages}}.dump());
    return {index};
}

} // namespace

void BuildSprites(const Folders& folders, JobRunner& runner) {
    const Path sources = folders.source / "Sprite";
    const Path pageFolder = folders.output / "Sprite";

    // The map is sorted by name, so the listings, and with them the pages in the index, come in an
    // order that does not depend on how the files were found.
    std::map<std::string, std::vector<Picture>> atlases;
    std::vector<Job> rasterising;
    for (const Path& svg : FindFiles(sources, ".svg")) {
        const std::string name = NameBelow(sources, Path(svg).replace_extension());
        const Picture picture{name, svg, runner.CacheFolder() / "Sprite" / (name + ".png")};
        atlases[AtlasOf(name)].push_back(picture);
        rasterising.push_back(
            {NameBelow(folders.source, svg), {svg}, [picture] { return Rasterise(picture); }});
    }
    if (!runner.Run(rasterising)) return;

    std::vector<Job> packing;
    Paths listings;
    for (const auto& [atlas, pictures] : atlases) {
        const Path listing = runner.CacheFolder() / "Atlas" / (atlas + ".json");
        listings.push_back(listing);
        Job& job = packing.emplace_back();
        job.name = "the atlas " + atlas;
        // Adding or removing a picture changes this list, which is enough to pack the atlas again.
        for (const Picture& picture : pictures) job.inputs.push_back(picture.png);
        // Captures by value, so the job owns its copies of the picture list and the paths.
        job.run = [=] { return PackAtlas(atlas, pictures, pageFolder, listing); };
    }
    if (!runner.Run(packing)) return;

    // Capturing by reference is enough here, since Run returns only after the job has ended. With
    // no sprites at all this still writes an index, with an empty list of pages.
    runner.Run(
        {{"the sprite index", listings, [&] { return WriteIndex(listings, pageFolder / "index.json"); }}});
}

} // namespace Tolva::Content
