/*
 * Runs the command-line tool that makes the game's assets. The options lead either to a contact
 * sheet in one PNG or to the package, which is updated as a whole or remade in part. Whatever the
 * run throws as a standard exception is printed by main and becomes exit code 1.
 */
#include <cstdio>

#include "app/BuildSettings.h"
#include "assets/pack/Builder.h"
#include "assets/pack/ContactSheet.h"
#include "assets/pack/Disk.h"
#include "assets/pack/Encode.h"
#include "assets/paint/Figure.h"
#include "common/CommandLine.h"

namespace art {
namespace {

struct Options {
    std::string out = "build/assets";
    std::string settings = "build/settings.json";
    std::string only;
    std::string preview;
};

// The pictures are code, so the program itself says best whether they have changed.
std::string recipe() {
    // Joins the bytes of the running executable, which Linux offers under this path, with the
    // figures' checksum file. A changed program or changed figures thus give a different recipe.
    return readFile("/proc/self/exe") + readFile(std::string{kFigureFolder} + "checksum");
}

void run(const Options& options) {
    if (!std::filesystem::exists(kFigureFolder)) {
        throw std::runtime_error("no figures here: run scripts/fetch-figures, and run this from the project's root");
    }
    const Package package = Package::ofAllSets();
    const Selection selection{options.only};
    // Returns before the settings are loaded, so a preview works without a settings file.
    if (!options.preview.empty()) {
        writeFile(options.preview, encodePng(toImage(contactSheet(package, selection))));
        return;
    }

    // The load answers a message on failure and nothing on success. It has to come before
    // current(), which supplies the key parts to the builder.
    if (const auto problem = BuildSettings::load(options.settings)) throw std::runtime_error(*problem);
    const Builder builder{options.out, BuildSettings::current().textureKeyParts};
    // Only a full update is given the recipe and may find nothing to do. A partial remake answers
    // a count, and 0 means that no name matched.
    if (selection.isEverything()) {
        std::printf("%s %s\n", options.out.c_str(), builder.update(package, recipe()) ? "is built" : "is up to date");
    } else if (builder.remake(package, selection) == 0) {
        throw std::runtime_error("nothing begins with " + options.only);
    }
}

} // namespace
} // namespace art

int main(int argc, char** argv) {
    art::Options options;
    CommandLine{"orvelle-assets", "Draws and packs the game's pictures, fonts and sounds."}
        .text("--out", "DIR", "the package's folder (build/assets)", options.out)
        .text("--settings", "FILE", "the settings with the texture key (build/settings.json)", options.settings)
        .text("--only", "PREFIX", "just the sets, sheets, files or frames whose names begin so; commas part several",
              options.only)
        .text("--preview", "FILE", "write a contact sheet of those pictures as a PNG, instead of the package",
              options.preview)
        .parse(argc, argv);
    try {
        art::run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvelle-assets: %s\n", error.what());
        return 1;
    }
}
