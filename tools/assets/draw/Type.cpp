/*
 * Turns text into outlines with Pango and Cairo. Each line is set once per face at a master size
 * and kept; setLine scales that master to the size asked for, and fitText stacks such lines,
 * condenses the block and fits it to a box. The Pango layouts, one per face, live as long as the
 * program and are used under one mutex.
 */
#include "assets/draw/Type.h"

#include <mutex>
#include <sstream>
#include <stdexcept>

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "assets/draw/Memo.h"

namespace art {
namespace {

constexpr float kMasterSize = 200;
constexpr float kLinePitch = 0.92f;
// The least share of its natural width that fitText condenses a block to.
constexpr float kNarrowest = 0.78f;

struct FaceRow {
    const char* file;
    float tracking; // in font sizes
};

// Indexed by the value of Face, so the rows must stay in the order of that enum.
constexpr FaceRow kFaces[] = {
    {"opentype/league-spartan/LeagueSpartan-Black.otf", 0.025f},
    {"truetype/vollkorn/Vollkorn-Black.ttf", 0.01f},
    {"opentype/lobster/lobster.otf", 0},
    {"opentype/bebas-neue/BebasNeue-Bold.otf", 0.025f},
    {"truetype/roboto/unhinted/RobotoCondensed-Medium.ttf", 0},
    {"truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", 0},
};

// Each face has a font map of its own that knows its one file, so the machine's font set-up has no say.
PangoLayout* makeLayout(Face face) {
    FcConfig* config = FcConfigCreate();
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontFile(face).c_str()))) {
        throw std::runtime_error("can't read the font " + fontFile(face));
    }
    // The FreeType kind is asked for by name because only a map based on Fontconfig can take the
    // private config below.
    PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts), config);
    PangoContext* context = pango_font_map_create_context(fonts);

    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would fit outlines and advances to the pixel grid of the master size, and that
    // distortion would then be scaled along with every line.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    PangoAttrList* attributes = pango_attr_list_new();
    // Pango counts in units of 1/PANGO_SCALE: a tracking of 0.025 is 5 at the master size of 200,
    // passed on as 5 * 1024 = 5120.
    const float tracking = kFaces[static_cast<int>(face)].tracking * kMasterSize;
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(kMasterSize * PANGO_SCALE));
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(tracking * PANGO_SCALE)));
    // Asks for lining figures, which stand on the baseline at an even height, from fonts that
    // offer a choice.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list by now.
    pango_attr_list_unref(attributes);
    return layout;
}

Path currentPath(cairo_t* context) {
    Path path;
    cairo_path_t* flat = cairo_copy_path_flat(context);
    // In a flattened path the curves are already line segments, so only moves, lines and closes
    // occur. An element's length counts its header, and its point follows at i + 1.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_type_t type = flat->data[i].header.type;
        if (type == CAIRO_PATH_CLOSE_PATH) continue;
        if (type == CAIRO_PATH_MOVE_TO) path.contours.emplace_back();
        path.contours.back().points.emplace_back(flat->data[i + 1].point.x, flat->data[i + 1].point.y);
    }
    cairo_path_destroy(flat);
    // Cairo puts a move after each close, which leaves contours of a single point. Fewer than
    // three points enclose no area anyway.
    std::erase_if(path.contours, [](const Path::Contour& contour) { return contour.points.size() < 3; });
    return path;
}

TextLine setMaster(const std::string& text, Face face) {
    static std::mutex mutex;
    static std::map<Face, PangoLayout*> layouts;
    // Held to the end, not just for the lookup, since the layout itself is shared and takes a new
    // text on each call.
    const std::lock_guard lock{mutex};
    PangoLayout*& layout = layouts[face];
    // If makeLayout throws, the entry stays null and the next call tries again.
    if (!layout) layout = makeLayout(face);

    pango_layout_set_text(layout, text.c_str(), -1);
    // Pango would otherwise draw a placeholder box for the character, and it would end up in a
    // picture unnoticed.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        throw std::runtime_error(fontFile(face) + " lacks a character of \"" + text + '"');
    }
    // A surface without bounds: on any other, Cairo leaves out the glyphs that lie far outside.
    cairo_surface_t* boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(boundless), cairo_destroy};
    cairo_surface_destroy(boundless);
    // Only the first line of the layout is traced, so the text must hold no line break. fitText
    // splits its text before it gets here.
    pango_cairo_layout_line_path(context.get(), pango_layout_get_line_readonly(layout, 0));
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return {currentPath(context.get()), static_cast<float>(width) / PANGO_SCALE};
}

} // namespace

std::string fontFile(Face face) {
    return std::string{"/usr/share/fonts/"} + kFaces[static_cast<int>(face)].file;
}

TextLine setLine(const std::string& text, Face face, float size) {
    static Memo<TextLine> masters;
    // The font's path is part of the key, which keeps the same words in two faces apart.
    const TextLine& master = masters.get(fontFile(face) + text, [&] { return setMaster(text, face); });
    const float scale = size / kMasterSize;
    return {master.outline.mapped([=](Vec2 p) { return p * scale; }), master.advance * scale};
}

Path fitText(const std::string& text, Face face, Box box) {
    Path block;
    std::istringstream lines{text};
    float baseline = 0;
    // The baseline moves on in the loop's header, so an empty line still takes up its pitch of
    // 0.92 * 200 = 184 units.
    for (std::string line; std::getline(lines, line); baseline += kLinePitch * kMasterSize) {
        const Path outline = setLine(line, face, kMasterSize).outline;
        // Centred by the visible outline rather than the advance, so side bearings and trailing
        // spaces don't shift a line.
        block = block + outline.moved(-outline.bounds().center().x, baseline);
    }
    // Without contours there is no extent to divide by below.
    if (block.contours.empty()) return block;
    const Box natural = block.bounds();
    // A block of 800 by 200 in a box of 320 by 100 gives 3.2 / 4 = 0.8 and is condensed to 640,
    // the box's own proportions. A box 280 wide would give 0.7, which is held at 0.78; a block
    // narrower than the box is never widened.
    const float squeeze = std::clamp((box.w / box.h) / (natural.w / natural.h), kNarrowest, 1.f);
    return block.stretched({0, 0, natural.w * squeeze, natural.h}).fitted(box);
}

} // namespace art
