#include "assets/paint/Figure.h"

#include <stdexcept>

#include <librsvg/rsvg.h>

#include "assets/draw/Memo.h"

namespace art {
namespace {

// Rendering a figure is slow and scaling one is not, so each is rendered at a few sizes only.
constexpr int kSizes[] = {48, 96, 176, 256, 384, 576, 864};

// The set's colours are soft; the game's are not.
constexpr float kSaturation = 1.15f;

Picture render(const std::string& name, int size) {
    const std::string file = kFigureFolder + name + ".svg";
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg{rsvg_handle_new_from_file(file.c_str(), nullptr),
                                                                     g_object_unref};
    if (!svg) throw std::runtime_error("there is no figure \"" + name + "\" in " + kFigureFolder);

    Picture picture{{size, size}};
    picture.layer(picture.box(), {.saturation = kSaturation}, [&](Picture& layer) {
        const RsvgRectangle viewport{0, 0, 1.0 * size, 1.0 * size};
        if (!rsvg_handle_render_document(svg.get(), layer.cairo(), &viewport, nullptr)) {
            throw std::runtime_error("can't draw " + file);
        }
    });
    return picture;
}

} // namespace

void figure(Picture& p, const std::string& name, Box box, const Effects& effects) {
    static Memo<Picture> rendered;
    const int size = *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, box.side() * p.zoom() * 0.95f);
    const Picture& master = rendered.get(name + '@' + std::to_string(size), [&] { return render(name, size); });
    p.layer(box.square(), effects, [&](Picture& layer) { layer.draw(master, box.square()); });
}

} // namespace art
