/*
 * Brings a folder in line with a package and records in a manifest what was made there and from
 * what. update() compares a stamp of recipe and key with the recorded one; on a mismatch or a
 * missing file it has remake() make everything, then deletes leftovers and writes the new stamp.
 * remake() turns the picked outputs into jobs that paint, pack, encode and write on several
 * threads. The stamp stays empty from before the first job until update() is through, so a run
 * that breaks off is never taken for a complete one.
 */
#include "assets/pack/Builder.h"

#include <atomic>
#include <fstream>

#include <openssl/sha.h>

#include "assets/pack/Atlas.h"
#include "assets/pack/Disk.h"
#include "assets/pack/Encode.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// A stamp on the first line, then the files.
struct Manifest {
    static constexpr const char* kName = ".manifest";

    // Empty while the folder is being remade or after a partial remake. No digest is empty, so the
    // next update() makes everything again.
    std::string stamp;
    std::set<std::string> files;

    // Without a manifest the reads fail and leave an empty stamp and no files, so a new folder
    // counts as out of date and nothing in it gets removed.
    static Manifest read(const fs::path& folder) {
        Manifest manifest;
        std::ifstream in{folder / kName};
        std::getline(in, manifest.stamp);
        for (std::string file; std::getline(in, file);) manifest.files.insert(file);
        return manifest;
    }

    void write(const fs::path& folder) const {
        std::string text = stamp + '\n';
        for (const std::string& file : files) text += file + '\n';
        writeFile(folder / kName, text);
    }
};

// The spaces keep the key's parts apart: without them 1, 23 and 12, 3 would give the same text.
// The 32 bytes of the digest become 64 hex digits, which fit on the manifest's first line.
std::string stampOf(std::string recipe, const TextureKey& key) {
    for (const std::uint32_t part : key) recipe += ' ' + std::to_string(part);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(recipe.data()), recipe.size(), digest);
    std::string stamp;
    for (const unsigned char byte : digest) stamp += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return stamp;
}

// For sheets, the frame list and the texture of each in turn.
std::vector<std::string> filesOf(const Output& output) {
    // A count of 0 still makes one sheet, without a number, while a count of 2 on "images/a" makes
    // a0.plist, a0.png, a1.plist and a1.png. writeSheets() takes the names in this order.
    if (output.format == Format::picture || output.format == Format::bytes) return {output.name};
    std::vector<std::string> files;
    for (int i = 0; i < std::max(output.sheetCount, 1); ++i) {
        const std::string name = output.name + (output.sheetCount > 0 ? std::to_string(i) : "");
        files.push_back(name + ".plist");
        files.push_back(name + (output.format == Format::plainSheet ? ".png" : ".pvr.ccz"));
    }
    return files;
}

// Turns outputs into jobs. Each frame is a job, and the one that finishes a sheet's last frame packs and writes it, so
// only a few sheets are in memory at a time.
class Jobs {
public:
    Jobs(const fs::path& folder, const TextureKey& key) : folder(folder), key(key) {}

    // The jobs keep references to the output and to this object, so the package and the Jobs must
    // both outlive run().
    void add(const Output& output) {
        if (output.format == Format::bytes) {
            loose.push_back([&] { writeFile(folder / output.name, output.bytes()); });
        } else if (output.format == Format::picture) {
            loose.push_back([&] { writePicture(output); });
        } else {
            addSheet(output);
        }
    }

    void run() {
        frames.insert(frames.end(), loose.begin(), loose.end());
        runInParallel(frames);
    }

private:
    struct Progress {
        std::vector<Cutout> cutouts;
        std::atomic<std::size_t> done = 0;
    };

    // The cutouts get their full size before any job starts, so each job fills its own slot
    // without a lock. The atomic count lets exactly one job see the total: of three frames, the
    // one that raises it to 3 packs the sheet, and by then the other two slots are filled.
    void addSheet(const Output& output) {
        // With no frame there is no last one to set off the writing, so an empty sheet gets a job
        // of its own.
        if (output.drawings.empty()) loose.push_back([&] { writeSheets(output, {}); });
        const auto progress = std::make_shared<Progress>();
        progress->cutouts.resize(output.drawings.size());
        for (std::size_t i = 0; i < output.drawings.size(); ++i) {
            frames.push_back([this, &output, progress, i] {
                progress->cutouts[i] = Cutout::of(output.drawings[i].name, toImage(render(output.drawings[i])));
                if (++progress->done == output.drawings.size()) writeSheets(output, std::move(progress->cutouts));
            });
        }
    }

    void writePicture(const Output& output) const {
        // A picture output has exactly one drawing, because Package refuses a second declaration
        // of its path.
        Image image = toImage(render(output.drawings.front()));
        writeFile(folder / output.name,
                  output.name.ends_with(".jpg") ? encodeJpeg(image) : encodePng(std::move(image)));
    }

    // The try block spans the whole body, so errors from packing, encoding and writing all carry
    // the output's name.
    void writeSheets(const Output& output, std::vector<Cutout> cutouts) const try {
        const std::vector<std::string> files = filesOf(output);
        auto file = files.begin();
        for (Atlas& atlas : Atlas::pack(cutouts, std::max(output.sheetCount, 1))) {
            writeFile(folder / *file++, atlas.sheet.write());
            writeFile(folder / *file++, output.format == Format::plainSheet
                                            ? encodePng(std::move(atlas.image))
                                            : TextureContainer::write(atlas.image, key));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(output.name + ": " + error.what());
    }

    const fs::path& folder;
    const TextureKey& key;
    std::vector<std::function<void()>> frames;
    std::vector<std::function<void()>> loose; // short ones, which fill the cores while the last sheets are written
};

} // namespace

bool Builder::update(const Package& package, const std::string& recipe) const {
    Manifest wanted{stampOf(recipe, key), {}};
    for (const auto& [name, output] : package.outputs()) {
        for (const std::string& file : filesOf(output)) {
            // Outputs with different names can still meet in one file: a numbered sheet "a" makes
            // a0.png, and so may a loose picture.
            if (!wanted.files.insert(file).second) throw std::runtime_error(file + " is made twice");
        }
    }
    const Manifest found = Manifest::read(folder);
    const auto exists = [&](const std::string& file) { return fs::exists(folder / file); };
    if (found.stamp == wanted.stamp && std::ranges::all_of(wanted.files, exists)) return false;

    remake(package, Selection{});
    // `found` was read before remake() added the new names, so it lists what the earlier run left.
    // The stamp is written only after the removal; if that fails halfway, the manifest on disk
    // still names the leftovers for the next try.
    for (const std::string& file : found.files) {
        if (!wanted.files.contains(file)) fs::remove(folder / file);
    }
    wanted.write(folder);
    return true;
}

// One picked frame remakes its whole sheet, since the frames share a texture.
int Builder::remake(const Package& package, const Selection& selection) const {
    Manifest manifest = Manifest::read(folder);
    Jobs jobs{folder, key};
    int count = 0;
    for (const auto& [name, output] : package.outputs()) {
        if (!selection.picks(output)) continue;
        ++count;
        jobs.add(output);
        for (const std::string& file : filesOf(output)) manifest.files.insert(file);
    }
    if (count == 0) return 0;
    // Saved before the jobs run, with old and new names together, so that even files from a run
    // that fails are on the list and can be removed later.
    manifest.stamp.clear();
    manifest.write(folder);
    jobs.run();
    return count;
}

} // namespace art
