/*
 * Runs one audio scenario under two SDL driver names, "dummy" and "absent", and expects the same
 * effect ids, music state and quiet log from both. The fixture writes a short wave and a broken
 * ogg into a temporary folder, which the audio object reads through Files. The checks on files
 * that fail to load run under "dummy" alone.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "engine/drivers/SdlAudio.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::string_literals;

// 256 samples of 8-bit mono at 8000 Hz.
const std::string kWave = "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\1\0\0"s +
                          std::string(256, '\x80');

struct SdlAudioTest : testing::TestWithParam<const char*> {
    SdlAudioTest() {
        // Set before a test body builds its SdlAudio, because SDL reads the variable when it
        // starts audio.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        files->write(package / "good.wav", kWave);
        files->write(package / "garbled.ogg", "OggS and then nothing of the kind");
    }

    LogCapture log;
    TemporaryFolder package;
    std::shared_ptr<Files> files = std::make_shared<Files>(package.path(), package.path());
};

TEST_P(SdlAudioTest, AnswersAlikeWithAndWithoutADevice) {
    SdlAudio audio(files);
    audio.stopEffect(0);
    // Ids count up from 1, which leaves 0 to mean failure, as for the garbled file below.
    for (Audio::EffectId id = 1; id < 100; ++id) ASSERT_EQ(audio.playEffect("good.wav", 1, id % 2), id);
    audio.unloadEffect("good.wav");
    audio.stopEffect(1);

    audio.setMusicVolume(0);
    audio.playMusic("good.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(log.warnings.empty());

    if (GetParam() != "dummy"s) return;
    EXPECT_EQ(audio.playEffect("garbled.ogg", 1, false), 0u);
    audio.playMusic("missing.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(log.warnings.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest, testing::Values("dummy", "absent"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
