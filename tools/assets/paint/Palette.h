#pragma once

#include "assets/draw/Ink.h"

namespace art {

// One colour of the look, from its brightest light to its deepest shadow.
struct Tone {
    Rgba light;
    Rgba base;
    Rgba dark;
    Rgba deep;

    static constexpr Tone of(Rgba base) {
        return {base.lighter(0.55f), base, base.mix(0x100020, 0.48f), base.mix(0x080010, 0.82f)};
    }

    constexpr Tone dimmed() const { return {base, base.mix(dark, 0.55f), dark.mix(deep, 0.4f), deep}; }

    // Polished, with a horizon mirrored in it.
    Ink metal() const {
        return Ink::vertical({{0.0, light.lighter(0.5f)},
                              {0.3, light},
                              {0.5, base},
                              {0.56, base.mix(dark, 0.55f)},
                              {0.8, base},
                              {1.0, base.mix(light, 0.7f)}});
    }

    // Long and thin metal, such as a frame: bands of light run across it.
    Ink band() const {
        return Ink::linear({0.1, 0}, {0.9, 1},
                           {light, base, base.mix(dark, 0.6f), base, light, base, dark.mix(base, 0.3f), base});
    }

    // Lit from above.
    Ink candy() const { return Ink::vertical({{0.0, light}, {0.45, base}, {1.0, base.mix(dark, 0.75f)}}); }

    // A dark ground with a pool of light on it.
    Ink velvet() const { return Ink::radial({base, dark, deep.mix(dark, 0.25f)}, {0.5, 0.35}, 0.85f); }
};

inline constexpr Tone kGold{0xfff3a6, 0xffc21f, 0xb8620a, 0x4a1d03};
inline constexpr Tone kSilver{0xffffff, 0xc9d4e6, 0x6c7896, 0x1e2338};
inline constexpr Tone kBronze{0xffd2a1, 0xdd8440, 0x8a3f16, 0x381406};
inline constexpr Tone kPearl{0xffffff, 0xfff6e2, 0xd9bf9a, 0x3a1650};
inline constexpr Tone kRuby{0xff8f7d, 0xf01f38, 0x930828, 0x3a0314};
inline constexpr Tone kAmber{0xffd970, 0xff8a12, 0xc23f05, 0x4d1402};
inline constexpr Tone kEmerald{0xc2fb66, 0x36c423, 0x0b742b, 0x032e17};
inline constexpr Tone kTeal{0x9afcf0, 0x12c2c0, 0x076a82, 0x032836};
inline constexpr Tone kSapphire{0x8fe3ff, 0x1c88f7, 0x103cae, 0x07144d};
inline constexpr Tone kAmethyst{0xe6a6ff, 0xa236f0, 0x5512a3, 0x1f0647};
inline constexpr Tone kRose{0xffb0dc, 0xf7389f, 0xa10d6a, 0x420530};
inline constexpr Tone kWood{0xe0a565, 0x9c5a28, 0x5c2e12, 0x281107};
inline constexpr Tone kSlate{0xc3c9de, 0x7b83a3, 0x424866, 0x181a2e};

// The game's own ground: panels, bars and the lobby.
inline constexpr Tone kRoyal{0xb76cff, 0x6420b8, 0x300b6b, 0x10032b};

inline constexpr Rgba kShine = 0xffffff;
inline constexpr Rgba kShade = 0x0c0218;

} // namespace art
