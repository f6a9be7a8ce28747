// The sprite build: frontier_sprites <data/sprites folder> <output folder>
// Reads every *.json sprite description in the folder, rasterises each sprite's shapes, packs the sprites
// into one sheet and writes atlas.png and the index Sprites.json next to it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "ShapeRasterizer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using SpriteTool::Canvas;

constexpr int SHEET_WIDTH = 1024;
// Transparent pixels around each sprite, so filtering never reads a neighbour.
constexpr int PADDING = 2;

// Border and Pivot stay as JSON because nothing here computes with them; they pass unchanged into
// the index. X and Y are the sprite's bottom-left corner in the sheet and mean nothing until Pack
// has run.
struct BuiltSprite {
    std::string Name;
    Canvas Pixels;
    nlohmann::json Border;
    nlohmann::json Pivot;
    int X = 0;
    int Y = 0;
};

// A missing name, size or shapes entry throws from at(); main catches it and stops the build.
BuiltSprite Build(const nlohmann::json& description) {
    const std::string name = description.at("name").get<std::string>();
    const auto& size = description.at("size");
    BuiltSprite sprite{name, Canvas(size.at(0).get<int>(), size.at(1).get<int>()),
                       description.value("border", nlohmann::json::array({0, 0, 0, 0})),
                       description.value("pivot", nlohmann::json::array({0.5, 0.5}))};
    // All shapes share one canvas, which starts with alpha 0 everywhere, and are painted in list
    // order, so reordering them can change the picture.
    for (const auto& shape : description.at("shapes")) {
        SpriteTool::PaintShape(sprite.Pixels, shape);
    }
    return sprite;
}

// Shelf packing, tallest first; returns the sheet height (a power of two).
int Pack(std::vector<BuiltSprite*>& sprites) {
    // Only the pointers are sorted, so the caller's sprites keep their own order. With the tallest
    // first, the first sprite of a row sets its height and the later ones waste little space above
    // them.
    std::sort(sprites.begin(), sprites.end(),
              [](const BuiltSprite* a, const BuiltSprite* b) { return a->Pixels.Height > b->Pixels.Height; });
    int x = PADDING;
    int y = PADDING;
    int rowHeight = 0;
    for (BuiltSprite* sprite : sprites) {
        // The right-hand padding counts too: a sprite 1020 wide just fits an empty row (2 + 1020 +
        // 2 = 1024). After one 500 wide, x is 504, so one 519 wide would need 1025 and starts a
        // new row.
        if (x + sprite->Pixels.Width + PADDING > SHEET_WIDTH) {
            x = PADDING;
            y += rowHeight + PADDING;
            rowHeight = 0;
        }
        sprite->X = x;
        sprite->Y = y;
        x += sprite->Pixels.Width + PADDING;
        rowHeight = std::max(rowHeight, sprite->Pixels.Height);
    }
    int height = 64;
    // The last row is still open, so its height and the top padding are added here: a single row
    // 64 high needs 2 + 64 + 2 = 68 and gives a sheet height of 128.
    while (height < y + rowHeight + PADDING) {
        height *= 2;
    }
    return height;
}

bool WriteSheet(const std::vector<BuiltSprite*>& sprites, int height, const fs::path& file) {
    std::vector<unsigned char> bytes(static_cast<size_t>(SHEET_WIDTH) * height * 4, 0);
    for (const BuiltSprite* sprite : sprites) {
        for (int sy = 0; sy < sprite->Pixels.Height; ++sy) {
            for (int sx = 0; sx < sprite->Pixels.Width; ++sx) {
                const auto& pixel =
                    sprite->Pixels.Pixels[static_cast<size_t>(sy) * sprite->Pixels.Width + sx];
                // PNG rows run top-down; the sheet's coordinates are bottom-up.
                const int row = height - 1 - (sprite->Y + sy);
                // In a sheet 64 high, the bottom row of a sprite at Y 2 lands in PNG row 64 - 1 -
                // 2 = 61.
                unsigned char* out = &bytes[(static_cast<size_t>(row) * SHEET_WIDTH + sprite->X + sx) * 4];
                for (int c = 0; c < 4; ++c) {
                    // Clamping comes first, since a value outside 0 to 1 would not fit a byte
                    // after scaling.
                    out[c] =
                        static_cast<unsigned char>(std::lrint(std::clamp(pixel[c], 0.0f, 1.0f) * 255.0f));
                }
            }
        }
    }
    return stbi_write_png(file.string().c_str(), SHEET_WIDTH, height, 4, bytes.data(), SHEET_WIDTH * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: frontier_sprites <sprite source folder> <output folder>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the order of the index entries
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<BuiltSprite> built;
    for (const fs::path& file : files) {
        // Reset for each file, so a parse error is not blamed on the last sprite of the file
        // before.
        std::string current = "(file)";
        try {
            std::ifstream in(file);
            const nlohmann::json document = nlohmann::json::parse(in);
            for (const auto& description : document.at("sprites")) {
                current = description.value("name", "(unnamed)");
                built.push_back(Build(description));
            }
        } catch (const std::exception& error) {
            std::cerr << file.string() << ", sprite " << current << ": " << error.what() << "\n";
            return 1;
        }
    }
    // Pointers are taken only once built is complete, because a later push_back could move the
    // sprites and leave them dangling.
    std::vector<BuiltSprite*> order;
    for (BuiltSprite& sprite : built) {
        order.push_back(&sprite);
    }
    // Pack must come before WriteSheet and the index, which both read the X and Y it sets.
    const int height = Pack(order);
    fs::create_directories(output);
    if (!WriteSheet(order, height, output / "atlas.png")) {
        std::cerr << "cannot write " << (output / "atlas.png").string() << "\n";
        return 1;
    }
    ordered_json sheet;
    sheet["file"] = "Sprites/atlas";
    sheet["sprites"] = ordered_json::array();
    // This walks built, not order, so entries follow the sorted files and their descriptions
    // rather than the packing by height.
    for (const BuiltSprite& sprite : built) {
        ordered_json entry;
        entry["name"] = sprite.Name;
        // The rect counts from the sheet's bottom-left corner, unlike the PNG's own rows, and
        // leaves out the padding.
        entry["rect"] = {sprite.X, sprite.Y, sprite.Pixels.Width, sprite.Pixels.Height};
        entry["pivot"] = sprite.Pivot;
        entry["border"] = sprite.Border;
        sheet["sprites"].push_back(entry);
    }
    ordered_json index;
    index["sheets"] = ordered_json::array({sheet});
    std::ofstream(output / "Sprites.json") << index.dump(2) << "\n";
    std::cout << "frontier_sprites: " << built.size() << " sprites in " << (output / "atlas.png").string()
              << "\n";
    return 0;
}
