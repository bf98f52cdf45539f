/*
 * Synthesizes sounds sample by sample at 32000 a second and encodes them in memory. Notes, glides,
 * noise and reflections all reach the shared sample buffer through mix, which hands a voice its
 * running time and adds what comes back. Order matters: a loop needs its length before anything is
 * mixed, reverberate echoes only what is already there, and level measures the buffer as it
 * stands, so it belongs after the last voice. Encoding goes through libsndfile callbacks into a
 * string and leaves the samples as they are.
 */
#include "assets/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>
#include <stdexcept>

#include <sndfile.h>

namespace art {

const Instrument kBell{{{1, 1, 3}, {2, 0.35f, 5}, {3.01f, 0.2f, 8}, {5.4f, 0.1f, 14}}};
const Instrument kMarimba{{{1, 1, 7}, {4, 0.3f, 22}, {9.2f, 0.06f, 50}}};
const Instrument kHarp{{{1, 1, 4}, {2, 0.5f, 7}, {3, 0.25f, 10}, {4, 0.12f, 15}, {5, 0.06f, 20}}};
const Instrument kBrass{
    {{1, 0.7f, 1}, {2, 0.5f, 1.3f}, {3, 0.4f, 1.8f}, {4, 0.25f, 2.4f}, {5, 0.14f, 3}, {6, 0.07f, 4}}, 0.025f, 0.003f};
const Instrument kOrgan{{{0.5f, 0.4f, 0.6f}, {1, 0.6f, 0.6f}, {2, 0.35f, 0.8f}, {3, 0.15f, 1}}, 0.03f, 0.006f};
const Instrument kFlute{{{1, 0.9f, 1.2f}, {2, 0.18f, 2}, {3, 0.06f, 3}}, 0.04f, 0.005f};
const Instrument kBass{{{1, 1, 3}, {2, 0.45f, 6}, {3, 0.15f, 10}}, 0.006f};
const Instrument kCoin{{{1, 1, 20}, {1.51f, 0.6f, 26}, {2.32f, 0.35f, 34}}, 0.001f};

namespace {

constexpr int kRate = 32000;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.626;
constexpr double kVibratoHertz = 5.5;
constexpr float kReleaseSeconds = 0.08f;
constexpr float kHighestPeak = 0.8f;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Moves by equal ratios, not equal steps, so that a sweep sounds even to the ear: from 100 to 400,
// halfway gives 200. Both ends must be above zero.
double slide(double from, double to, double progress) {
    return from * std::pow(to / from, progress);
}

// libsndfile writes through these into a string.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        return of(file).position = offset + (whence == SEEK_CUR ? tell(file) : whence == SEEK_END ? length(file) : 0);
    }
    static sf_count_t write(const void* data, sf_count_t count, void* file) {
        // Overwrites what lies at the position and grows the string past its end, so an encoder
        // can seek back and patch what it wrote. A position beyond the end makes replace throw.
        of(file).bytes.replace(tell(file), count, static_cast<const char*>(data), count);
        of(file).position += count;
        return count;
    }
};

// The encoder draws an Ogg stream's serial number at random. This sets it to 0 in every page, and mends the checksums.
void fixSerialNumber(std::string& ogg) {
    constexpr std::size_t kSerialAt = 14;
    constexpr std::size_t kChecksumAt = 22;
    constexpr std::size_t kSegmentCountAt = 26;
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;

    for (std::size_t start = 0; start < ogg.size();) {
        auto* page = reinterpret_cast<std::uint8_t*>(ogg.data() + start);
        std::uint8_t* segments = page + kSegmentCountAt + 1;
        std::uint8_t* body = segments + page[kSegmentCountAt];
        // A page is its header, its segment table and the sum of the table's entries: with two
        // segments of 255 and 10 bytes, 27 + 2 + 265 = 294.
        const std::size_t size = std::accumulate(segments, body, body - page);
        std::memset(page + kSerialAt, 0, 4);
        // The checksum covers the whole page with its own field at zero, so both fields are
        // cleared before the sum starts.
        std::memset(page + kChecksumAt, 0, 4);

        std::uint32_t checksum = 0;
        for (std::size_t i = 0; i < size; ++i) {
            checksum ^= std::uint32_t{page[i]} << 24;
            for (int bit = 0; bit < 8; ++bit) checksum = checksum << 1 ^ (checksum >> 31 ? kPolynomial : 0);
        }
        for (int byte = 0; byte < 4; ++byte) page[kChecksumAt + byte] = checksum >> 8 * byte;
        start += size;
    }
}

} // namespace

void Track::makeLoop(float seconds) {
    samples.resize(samplesIn(seconds));
    loops = true;
}

// `wave` is asked for each sample in turn, with the seconds since its start.
template <class Wave>
void Track::mix(float at, float length, Wave wave) {
    const std::size_t start = samplesIn(at);
    const std::size_t count = samplesIn(length);
    if (!loops) samples.resize(std::max(samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) samples[(start + i) % samples.size()] += wave(double(i) / kRate);
}

void Track::note(const Instrument& instrument, float at, float pitch, float length, float level) {
    for (const Instrument::Partial& partial : instrument.partials) {
        const double hertz = kMiddleC * std::exp2(pitch / 12) * partial.ratio;
        // Above half the sample rate a sine would fold back as a wrong, lower tone. The cut at
        // 12800 Hz leaves room for the vibrato.
        if (hertz > kRate * 0.4) continue;
        // The wobble is added to the phase, and the slope of its sine brings back the factor 5.5,
        // so the frequency swings by just the share given: 0.005 takes 440 Hz between 437.8 and
        // 442.2.
        const double depth = instrument.vibrato / kVibratoHertz;
        const double fading = std::exp(-double{partial.decay} / kRate);
        mix(at, length + kReleaseSeconds, [&, strength = double{level * partial.level}](double t) mutable {
            // Rises over the attack, holds at 1, and from `length` on falls to 0 within the 0.08
            // seconds that mix was given on top.
            const double gate = std::min({1.0, t / instrument.attack, 1 + (length - t) / kReleaseSeconds});
            const double wobble = depth > 0 ? depth * std::sin(kTurn * kVibratoHertz * t) : 0;
            return (strength *= fading) * gate * std::sin(hertz * (kTurn * t + wobble));
        });
    }
}

void Track::glide(float at, float length, float fromHertz, float toHertz, float level) {
    mix(at, length, [=, phase = 0.0](double t) mutable {
        phase += kTurn * slide(fromHertz, toHertz, t / length) / kRate;
        return level * std::min(1.0, t / 0.002) * std::pow(1 - t / length, 2) * std::sin(phase);
    });
}

void Track::noise(float at, float length, float fromHertz, float toHertz, float level, float swell) {
    mix(at, length, [=, this, low = 0.0, band = 0.0](double t) mutable {
        const double progress = t / length;
        const double cutoff = std::min(0.95, kTurn * slide(fromHertz, toHertz, progress) / kRate);
        // Two running sums form a band-pass filter. Their state lives in the lambda, so it has to
        // be called once per sample and in order.
        low += cutoff * band;
        band += cutoff * (dice.between(-1, 1) - low - band);
        const double envelope = std::pow(progress < swell ? progress / swell : (1 - progress) / (1 - swell), 2);
        return level * envelope * band / std::sqrt(cutoff);
    });
}

void Track::reverberate(float amount) {
    // A copy, because mix adds to the samples while they are read, and the echoes would otherwise
    // feed on each other.
    const std::vector<float> dry = samples;
    // Eleven reflections, from 31 to about 396 milliseconds, each weaker than the one before and
    // of opposite sign.
    for (float lag = 0.031f; lag < 0.5f; lag *= 1.29f) {
        const float strength = amount * std::exp(-6 * lag);
        mix(lag, float(dry.size() - 1) / kRate,
            [&, i = std::size_t{0}](double) mutable { return dry[i++] * strength; });
        amount = -amount;
    }
}

void Track::level(float loudness) {
    constexpr std::size_t kMoment = kRate / 10;
    double loudest = 0;
    double energy = 0;
    float peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= kMoment ? samples[i - kMoment] * samples[i - kMoment] : 0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // With a loudness of 0.2, a loudest tenth of a second at 0.1 and a peak of 0.5, the wish is a
    // gain of 2, but the peak limit of 0.8 allows 1.6.
    const double gain = std::min<double>(loudness / std::sqrt(loudest / kMoment), kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
}

std::string Track::toOgg() const {
    std::string ogg = encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    fixSerialNumber(ogg);
    return ogg;
}

std::string Track::toMp3() const {
    return encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

std::string Track::encode(int format) const {
    MemoryFile memory;
    SF_VIRTUAL_IO access{MemoryFile::length, MemoryFile::seek, MemoryFile::read, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open_virtual(&access, SFM_WRITE, &info, &memory);
    if (!file) throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));

    for (std::size_t done = 0; done < samples.size(); done += kRate) {
        sf_write_float(file, &samples[done],
                       static_cast<sf_count_t>(std::min<std::size_t>(kRate, samples.size() - done)));
    }
    // Closing makes the encoder write out what it still holds, so the bytes are complete only
    // after this.
    sf_close(file);
    return memory.bytes;
}

} // namespace art
