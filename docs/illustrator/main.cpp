// Draws the pictures of docs/styles.md with the engine, into the folder named on the command line.
#include "docs/illustrator/effect_strips.h"
#include "docs/illustrator/painter_sheets.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
try {
    const std::string folder = std::string(argc > 1 ? argv[1] : ".") + "/";
    DrawEffectStrips(folder);
    DrawGradientSheet(folder + "gradients.png");
    DrawShapeSheet(folder + "shapes.png");
    DrawShapeLayerSheet(folder + "shape_layers.png");
    DrawTextSheet(folder + "text_styles.png");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "illustrator: %s\n", error.what());
    return EXIT_FAILURE;
}
