#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/draw/Picture.h"

namespace art {

// A picture that is yet to be painted. `paint` runs later, on any thread, so it must own what it captures.
struct Drawing {
    std::string name;
    Size size;
    Paint paint;
    std::string set; // the one that asked for it
};

enum class Format { plainSheet, encipheredSheet, picture, bytes };

// What is made in one piece: a sheet or a numbered set of sheets, a loose picture, or any other file.
struct Output {
    std::string name; // from the package's root; a sheet's has no extension
    Format format;
    int sheetCount = 0; // of a numbered set
    std::vector<Drawing> drawings;
    std::function<std::string()> bytes;
    std::string set;
};

// A handle for adding frames to a sheet.
class Sheet {
public:
    Sheet(Output& output, std::string set, std::string prefix = "")
        : output(&output), set(std::move(set)), prefix(std::move(prefix)) {}

    // The same sheet, with `folder` put before every name.
    Sheet under(const std::string& folder) const { return {*output, set, prefix + folder}; }

    void add(const std::string& name, Size size, Paint paint) const;

    // A button's two pictures: `name`, and the pressed one with "2" before ".png".
    void addPair(const std::string& name, Size size, std::function<void(Picture&, bool pressed)> paint) const;

    // Frames `first` to `last`, named by a printf format. `phase` runs from 0 to just below 1, so that a loop closes.
    void addFrames(const std::string& format, int first, int last, Size size,
                   std::function<void(Picture&, float phase)> paint) const;

private:
    Output* output;
    std::string set;
    std::string prefix;
};

// The sheets that the loader keeps loaded for as long as the game runs.
inline constexpr const char* kBasicsSheet = "overall-pack1";  // currencies, buttons, badges, effects, amount glyphs
inline constexpr const char* kBarsSheet = "overall-pack2";    // the top bar, the bottom bars, the machine screen
inline constexpr const char* kRewardsSheet = "overall-pack3"; // reward popups, the lobby, banners
inline constexpr const char* kIconsSheet = "overall-packicons";

// The list of everything that the package holds. Nothing is drawn while it is being made.
class Package {
public:
    // An enciphered sheet. Any number of sets may add to one.
    Sheet sheet(const std::string& name);

    // A plain sheet; with a count, the numbered sheets name0, name1 and so on, which share its frames out.
    Sheet plainSheet(const std::string& name, int count = 0);

    // A ".png" or ".jpg" file below images/, or at any path of the package.
    void image(const std::string& name, Size size, Paint paint);
    void imageAt(const std::string& path, Size size, Paint paint);

    // Any other file. `bytes` runs later, on any thread.
    void file(const std::string& path, std::function<std::string()> bytes);
    void copy(const std::string& path, const std::string& source);

    const std::map<std::string, Output>& outputs() const { return byName; }

    // What all the sets of the program ask for.
    static Package ofAllSets();

private:
    Output& open(const std::string& name, Format format, int sheetCount = 0);

    std::map<std::string, Output> byName;
    std::string currentSet;
};

// A source file of sets/ joins the package by defining one of these: `const Set kSet{"lobby", addLobby};`.
struct Set {
    Set(const std::string& name, void (*add)(Package&));
};

} // namespace art
