/*
 * Synthesises the game's sound effects and music and adds them as Ogg and MP3 files. A table ties
 * each cue and loudness to a list of names; each name is expanded, its first word picks the voice,
 * and its place among that voice's names in the row picks the variant. Adding a file only stores a
 * function with these choices, and the sound is made when that function runs. Effects and tunes
 * are recorded by the same routine.
 */
#include <map>
#include <sstream>

#include "assets/Art.h"
#include "assets/sound/Cues.h"

namespace art {
namespace {

// Root mean squares, of full scale.
constexpr float kFaint = 0.045f;
// Each level is about 1.75 times the one before it, a step of roughly 5 decibels.
constexpr float kSoft = 0.08f;
constexpr float kFull = 0.14f;

// A sound speaks with the voice of the first word of its name.
const std::map<std::string, Voice> kVoices = {
    {"std", {&kBell, 0}},
    {"bramblo", {&kMarimba, 2}},
    {"dontasco", {&kBrass, -2, true}},
    {"grevholm", {&kOrgan, -3, true}},
    {"jolvenna", {&kBell, 5}},
    {"oskavir", {&kFlute, 2, true}},
    {"pumbrel", {&kMarimba, -1, true}},
    {"rosquin", {&kHarp, 3}},
    {"velmaro", {&kHarp, -2}},
};

// The position gives both the variant and the file's number: the first entry is variant 0 and
// becomes std-music1.
const Voice kTunes[] = {{&kMarimba, 0}, {&kHarp, 2},         {&kFlute, -3, true},
                        {&kBell, -2},   {&kOrgan, -5, true}, {&kBrass, -4}};

// In a list of names, one that ends in "#n" stands for n names that end in 1 to n. A name's variant is its place among
// those of its voice in the row.
struct Effects {
    Cue* cue;
    float loudness;
    // Names are split at white space. Adjacent literals are joined without a gap, so a literal
    // that is continued on the next line must end in a space, or two names fuse into one.
    const char* names;
};

// Order matters within a row: a name put before others of its voice moves their variants up by one
// and changes how they sound. Counting starts afresh in each row, even for the same cue, so
// std-fly-did-arrive and std-click-boost are both variant 0 of blip and differ only in loudness.
const Effects kEffects[] = {
    {cue::click, kSoft,
     "std-click-button std-click-button-sm-control pumbrel-click-button pumbrel-click-button-slotmachine-control "
     "grevholm-click-button-slotmachine-control jolvenna-click-button-slotmachine-control oskavir-sm-control-button "
     "oskavir-bonus-click rosquin-click-button-slotmachine-control rosquin-bonus-click"},
    {cue::tick, kFaint, "std-short-tick"},
    {cue::blip, kFaint, "std-fly-did-arrive grevholm-fly-did-arrive jolvenna-fly-did-arrive pumbrel-fly-did-arrive"},
    {cue::blip, kSoft,
     "std-click-boost std-click-button-double-win-v0 std-click-button-double-win-v1 grevholm-click-button-double-win "
     "jolvenna-click-button-double-win oskavir-sm-double-click pumbrel-click-button-double-win "
     "rosquin-click-button-double-win"},
    {cue::pageTurn, kSoft,
     "std-click-button-paytable std-poker-card-flip grevholm-poker-card-flip jolvenna-poker-card-flip"},
    {cue::whoosh, kSoft, "std-slide grevholm-slide jolvenna-slide oskavir-pushright-push bramblo-bonus-drop"},
    {cue::grind, kSoft, "std-slide-stone"},
    {cue::rustle, kSoft, "bramblo-bonus-leaves#5"},
    {cue::rattle, kSoft, "std-piggy-bank-shake"},
    {cue::smash, kFull, "std-piggy-bank-smash velmaro-bonus-crash#4"},
    {cue::explosion, kFull, "std-bomb"},
    {cue::shot, kFull, "dontasco-bonus-symbol-shot"},
    {cue::fuse, kFaint, "dontasco-wick-fire"},
    {cue::growl, kFull, "grevholm-bonus-zombie#5"},
    {cue::howl, kFull, "oskavir-win-wolf"},
    {cue::creak, kSoft, "grevholm-bonus-open-coffin pumbrel-bonus-open-one dontasco-open-case"},

    {cue::spinStart, kSoft,
     "std-sm-spin-start-v0 std-sm-spin-start-v#4 bramblo-sm-spin-start jolvenna-sm-spin-start "
     "rosquin-slot-machine-spin-start"},
    {cue::reelStop, kSoft,
     "std-sm-spin-stop-reel-v0 std-sm-spin-stop-reel-v#3 bramblo-sm-spin-stop bramblo-bonus-drop-end "
     "oskavir-sm-spin-stop-one"},
    {cue::reelStopSpecial, kFull,
     "std-sm-spin-stop-reel-bonus-v0 std-sm-spin-stop-reel-bonus-v#2 std-sm-spin-stop-reel-jackpot-v0 "
     "bramblo-sm-spin-stop-bonus#5 bramblo-sm-spin-stop-wild jolvenna-sm-spin-stop1c-bonus#5 "
     "pumbrel-slot-machine-spin-stop-one-column-bonus"},

    {cue::coins, kSoft, "std-coins-v0 bramblo-bonus-coins dontasco-bonus-symbol-coins"},
    {cue::coinFall, kSoft, "std-coins-waterfall std-coins-waterfall-jackpot"},
    {cue::bell, kFull, "std-bell jolvenna-bell#3"},
    {cue::sparkle, kSoft,
     "std-magic-v0 std-magic-v#2 dontasco-sm-wave rosquin-bonus-show-star oskavir-pushright-end "
     "grevholm-show-wins-aftereffect pumbrel-show-wins-aftereffect"},
    {cue::powerUp, kFull, "std-boost-use-v0 std-boost-use-v1"},

    {cue::smallWin, kFull,
     "std-show-winline-v0 std-show-winline-v#2 std-double-good std-show-reward-unlock bramblo-sm-win-v#2 "
     "grevholm-double-good grevholm-winsymbol-wild jolvenna-double-good oskavir-winline-def oskavir-risk-good "
     "pumbrel-show-winline pumbrel-double-good rosquin-show-winline rosquin-show-winline-#3 rosquin-double-good "
     "velmaro-sm-win-v#2"},
    {cue::win, kFull,
     "std-show-reward std-show-reward-anycurrency std-show-daily-reward bramblo-sm-win-5x bramblo-sm-win-bonus3x "
     "bramblo-bonus-end grevholm-winsymbol-scatter grevholm-winsymbol-bonus grevholm-bonus-win jolvenna-show-reward "
     "jolvenna-win-woohoo jolvenna-win-large oskavir-win-man oskavir-win-woman pumbrel-winsymbol-bonus "
     "pumbrel-bonus-win "
     "rosquin-show-reward-anycurrency"},
    {cue::fanfare, kFull,
     "std-show-reward-levelup std-show-reward-freespins bramblo-sm-win-bonus4x dontasco-show-person jolvenna-win-bonus "
     "jolvenna-win-freespins jolvenna-show-reward-freespins oskavir-win-bonus rosquin-show-reward-levelup "
     "rosquin-show-reward-freespins"},
    {cue::grandFanfare, kFull,
     "std-show-reward-bigwin bramblo-sm-win-bonus5x grevholm-show-reward-big-win pumbrel-show-reward-big-win"},
    {cue::opening, kFull,
     "bramblo-bonus-start dontasco-bonus-start grevholm-game-launch grevholm-bonus-start jolvenna-game-launch "
     "jolvenna-bonus-start oskavir-launched oskavir-bonus-start pumbrel-game-launch pumbrel-bonus-start "
     "rosquin-bonus-start"},
    {cue::loss, kSoft,
     "std-double-bad std-show-reward-lose grevholm-double-bad grevholm-bonus-loose jolvenna-double-bad "
     "jolvenna-show-reward-lose pumbrel-double-bad pumbrel-bonus-loose rosquin-double-bad"},

    {cue::ambience, kFaint,
     "bramblo-bonus-back jolvenna-bonus-back rosquin-bonus-back velmaro-main-back velmaro-bonus-back"},
};

// Turns bramblo-bonus-leaves#5 into bramblo-bonus-leaves1 to bramblo-bonus-leaves5, and keeps a
// word without the mark as it is. Numbering starts at 1, which is why names ending in v0 are
// listed on their own. std::stoi throws if no number follows the mark.
std::vector<std::string> expand(const char* list) {
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string word; words >> word;) {
        const std::size_t mark = word.find('#');
        if (mark == std::string::npos) {
            names.push_back(word);
            continue;
        }
        for (int n = 1; n <= std::stoi(word.substr(mark + 1)); ++n)
            names.push_back(word.substr(0, mark) + std::to_string(n));
    }
    return names;
}

Track record(Cue* cue, const Voice& voice, int variant, float loudness) {
    // The factor 16 keeps voices with different roots apart as long as a row has at most 16
    // variants of a voice. Root 5, variant 2 gives 182. Voices with equal roots, such as bramblo
    // and oskavir, share numbers and differ by instrument.
    Track track(100 + 16 * voice.root + variant);
    cue(track, voice, variant);
    // The level is set after the cue has played into the track, since before that there is nothing
    // to measure.
    track.level(loudness);
    return track;
}

void addSounds(Package& package) {
    for (const Effects& row : kEffects) {
        // Declared inside the loop so that each row counts from 0; a voice's first use creates its
        // entry with that value.
        std::map<std::string, int> variants;
        for (const std::string& name : expand(row.names)) {
            // The part before the first hyphen must be a key of kVoices, as at() throws for any
            // other. The voice and variant are fixed when the function below is created, so the
            // order in which the files are later made does not affect them.
            const std::string family = name.substr(0, name.find('-'));
            package.file("sounds/" + name + ".ogg", [row, voice = kVoices.at(family), variant = variants[family]++] {
                return record(row.cue, voice, variant, row.loudness).toOgg();
            });
        }
    }
    for (int tune = 0; tune < std::ssize(kTunes); ++tune) {
        package.file("music/std-music" + std::to_string(tune + 1) + ".mp3",
                     [tune] { return record(cue::tune, kTunes[tune], tune, kSoft).toMp3(); });
    }
}

// Stands last so that kVoices and the tables, which it leads to through addSounds, are initialised
// before it.
const Set kSet{"sounds", addSounds};

} // namespace
} // namespace art
