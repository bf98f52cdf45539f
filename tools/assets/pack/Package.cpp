/*
 * Collects what the package is to hold, as a map from path to output. Each Set object registers a
 * function under its name, and ofAllSets() calls them in the order of those names. They declare
 * sheets, pictures and files through open(), which decides whether a name may be used again. Paint
 * functions are only stored here, along with the set that asked, so that later errors can name it.
 */
#include "assets/pack/Package.h"

#include <cstdio>
#include <stdexcept>

#include "assets/pack/Disk.h"

namespace art {
namespace {

const std::string kImages = "images/";

// Made on first use, because Set objects in different source files are constructed in no fixed
// order and the first one needs the map.
std::map<std::string, void (*)(Package&)>& sets() {
    static std::map<std::string, void (*)(Package&)> byName;
    return byName;
}

} // namespace

void Sheet::add(const std::string& name, Size size, Paint paint) const {
    const std::string fullName = prefix + name;
    // Compares names with their prefix, so the same short name may stand in two folders of one
    // sheet.
    if (const auto twin = std::ranges::find(output->drawings, fullName, &Drawing::name);
        twin != output->drawings.end()) {
        throw std::runtime_error(output->name + " gets " + fullName + " from both " + twin->set + " and " + set);
    }
    output->drawings.push_back({fullName, size, std::move(paint), set});
}

void Sheet::addPair(const std::string& name, Size size, std::function<void(Picture&, bool)> paint) const {
    add(name, size, [=](Picture& p) { paint(p, false); });
    // "play.png" gets the twin "play2.png". The name needs a dot, or insert() throws.
    add(std::string{name}.insert(name.rfind('.'), "2"), size, [=](Picture& p) { paint(p, true); });
}

void Sheet::addFrames(const std::string& format, int first, int last, Size size,
                      std::function<void(Picture&, float)> paint) const {
    for (int number = first; number <= last; ++number) {
        char name[256];
        std::snprintf(name, sizeof name, format.c_str(), number);
        // Divides by the number of frames, not by the last index: frames 1 to 4 get 0, 0.25, 0.5
        // and 0.75, and the next round starts where 1 would be. The format must take one int.
        add(name, size, [=](Picture& p) { paint(p, (number - first) / (last - first + 1.f)); });
    }
}

Sheet Package::sheet(const std::string& name) {
    return {open(kImages + name, Format::encipheredSheet), currentSet};
}

Sheet Package::plainSheet(const std::string& name, int count) {
    return {open(kImages + name, Format::plainSheet, count), currentSet};
}

void Package::image(const std::string& name, Size size, Paint paint) {
    imageAt(kImages + name, size, std::move(paint));
}

void Package::imageAt(const std::string& path, Size size, Paint paint) {
    open(path, Format::picture).drawings.push_back({path, size, std::move(paint), currentSet});
}

void Package::file(const std::string& path, std::function<std::string()> bytes) {
    open(path, Format::bytes).bytes = std::move(bytes);
}

void Package::copy(const std::string& path, const std::string& source) {
    file(path, [source] { return readFile(source); });
}

// Finds or makes an output. Only a sheet may be opened again, and only with the same format and
// count; a picture or a file has one declaration. Map entries stay put as others are added, so the
// Sheet handles that point to them remain valid.
Output& Package::open(const std::string& name, Format format, int sheetCount) {
    const auto [entry, isNew] = byName.try_emplace(name, Output{name, format, sheetCount, {}, {}, currentSet});
    Output& output = entry->second;
    const bool isSheet = format == Format::plainSheet || format == Format::encipheredSheet;
    if (!isNew && (!isSheet || output.format != format || output.sheetCount != sheetCount)) {
        throw std::runtime_error(name + " is declared by both " + output.set + " and " + currentSet);
    }
    return output;
}

Package Package::ofAllSets() {
    Package package;
    for (const auto& [name, add] : sets()) {
        package.currentSet = name;
        add(package);
    }
    return package;
}

// Runs before main() for a set at namespace scope, where nothing can catch the exception, so a
// repeated name ends the program at once.
Set::Set(const std::string& name, void (*add)(Package&)) {
    if (!sets().emplace(name, add).second) throw std::logic_error("two sets are named " + name);
}

} // namespace art
