/*
 * Plays music and sound effects by name, under one switch kept in the settings. Effects pass
 * through playEffect, which plays nothing while the switch is off or the name is empty; music goes
 * on with the switch off, at volume 0. The names of a machine's sounds are read from GameplayUI
 * when they are needed. A spin runs from GpPlaySlotMachineSpinStart, which resets the column
 * counts, through the column stops, which count up, to GpPlaySlotMachineSpinStopAll, which ends
 * the start effect.
 */
#include "core/SoundsManager.h"

#include "app/GameplayUI.h"
#include "core/Drive.h"
#include "core/Helper.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace {

using Sound = std::string GameplayUI::*;

constexpr const char* kSoundSwitchKey = "options:isSoundOn";
constexpr char kListSeparator = ';';
constexpr float kScaleByWaveGain = 0.5f;
// Only the preloading stops here: playColumnStop has no upper bound, so a sixth stop in one spin
// asks for a sound that GpPreload did not load.
constexpr int kNumberedColumnStops = 5;

constexpr const char* kCommonEffects[] = {
    "std-bell", "std-coins-v0", "std-coins-waterfall", "std-magic-v0", "std-magic-v1", "std-magic-v2", "std-short-tick",
};

// Fields, not names, so that one table serves whichever names GameplayUI holds when SysPreload
// walks it. A sound added to a SysPlay method needs its entry here to be loaded ahead.
constexpr Sound kSystemSounds[] = {
    &GameplayUI::soundClickOnButton,
    &GameplayUI::soundClickOnPaytableButton,
    &GameplayUI::soundBoostUse,
    &GameplayUI::soundBoostCoinsInc,
    &GameplayUI::soundFlyObjectDidArrive,
    &GameplayUI::soundDidUnlockGameplay,
    &GameplayUI::soundShowReward,
    &GameplayUI::soundShowRewardBigWin,
    &GameplayUI::soundShowRewardLevelUp,
    &GameplayUI::soundShowRewardLose,
    &GameplayUI::soundShowRewardUnlock,
    &GameplayUI::soundShowRewardFreeSpins,
    &GameplayUI::soundShowRewardAnyCurrency,
    &GameplayUI::soundPokerCardDoTurn,
    &GameplayUI::soundSlideObject,
    &GameplayUI::soundBonusMoneyTick,
};

constexpr Sound kMachineSounds[] = {
    &GameplayUI::soundSpinStart,
    &GameplayUI::soundSpinStartAlt,
    &GameplayUI::soundSpinStopOneColumn,
    &GameplayUI::soundClickOnSlotMachineControlButton,
    &GameplayUI::soundClickOnDoubleWinButton,
    &GameplayUI::soundShowWinLine,
    &GameplayUI::soundDoubleGameGood,
    &GameplayUI::soundDoubleGameBad,
    &GameplayUI::soundShowPersonBigWin,
    &GameplayUI::soundShowWinLinesAfterAll,
    &GameplayUI::soundFxScaleByWave,
    &GameplayUI::soundPushRight,
    &GameplayUI::soundPushRightComplete,
    &GameplayUI::soundCascadeRemoveIteration,
    &GameplayUI::soundCascadeComplete,
};

// These names are numbered by pasteIndex before they become files, so they must stay out of
// kMachineSounds, which is preloaded as it stands.
constexpr Sound kColumnStopSounds[] = {
    &GameplayUI::soundSpinStopColumnWithBonus,
    &GameplayUI::soundSpinStopColumnWithScatter,
    &GameplayUI::soundSpinStopColumnWithWild,
    &GameplayUI::soundSpinStopColumnWithJackpot,
};

const GameplayUI& ui() {
    return GameplayUI::I();
}

} // namespace

SoundsManager& SoundsManager::manager() {
    static SoundsManager instance;
    return instance;
}

void SoundsManager::init() {
    // With nothing stored the sounds are on; a stored value other than 1 reads as off. The music
    // volume is not touched here.
    soundsEnabled = tarvol::Drive::shared().getInt(kSoundSwitchKey, 1) == 1;
}

void SoundsManager::setIsSoundsEnabled(bool isEnabled) {
    // Set before applyMusicVolume, which reads it. Effects that already sound are not stopped by
    // the switch; it only keeps later ones from starting.
    soundsEnabled = isEnabled;
    tarvol::Drive::shared().setInt(kSoundSwitchKey, isEnabled ? 1 : 0);
    applyMusicVolume();
}

void SoundsManager::applyMusicVolume() {
    Engine::audio().setMusicVolume(soundsEnabled ? musicVolume : 0);
}

void SoundsManager::bgMusicPlay(const std::string& name) {
    // Music that is playing is not replaced, even by another name: bgMusicStop has to come first.
    if (name.empty() || Engine::audio().isMusicPlaying()) return;
    Engine::audio().playMusic("music/" + name + ".mp3");
    // Applied after the start, so music begun with the switch off is silent, and can be heard from
    // wherever it has got to once the switch is turned on.
    applyMusicVolume();
}

void SoundsManager::bgMusicStop() {
    Engine::audio().stopMusic();
}

// Changes the volume alone, not the switch or its stored value. Mutes are not counted: one unmute
// ends them all, and so does turning the switch on.
void SoundsManager::bgMusicMute() {
    if (soundsEnabled) Engine::audio().setMusicVolume(0);
}

void SoundsManager::bgMusicUnmute() {
    if (soundsEnabled) applyMusicVolume();
}

// Preloading, playing and unloading all build the path here, so that they mean the same file by
// the same name.
std::string SoundsManager::getEffectFilepath(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

// An answer of 0 stands for no effect, as when the switch is off or the machine names no sound.
unsigned SoundsManager::playEffect(const std::string& name, float gain, bool loop) {
    if (!soundsEnabled || name.empty()) return 0;
    return Engine::audio().playEffect(getEffectFilepath(name), gain, loop);
}

// Plays one name of the list, drawn at random: "a;b" plays either a or b. An empty list has
// nothing to draw from, so it answers 0 first.
unsigned SoundsManager::playEffectFromList(const std::string& names, float gain, bool loop) {
    const auto list = tarvol::Helper::splitString(names, kListSeparator);
    return list.empty() ? 0 : playEffect(tarvol::Helper::pickRandom(list), gain, loop);
}

// Loads every name of a list, as playEffectFromList may draw any of them; a single name is a list
// of one. The switch is not asked, so effects are loaded even while it is off.
void SoundsManager::preloadEffect(const std::string& names) {
    for (const std::string& name : tarvol::Helper::splitString(names, kListSeparator)) {
        if (!name.empty()) Engine::audio().preloadEffect(getEffectFilepath(name));
    }
}

// Takes one name, not a list as preloadEffect does, so the names of a list have to be unloaded one
// by one.
void SoundsManager::unloadEffect(const std::string& name) {
    if (!name.empty()) Engine::audio().unloadEffect(getEffectFilepath(name));
}

void SoundsManager::stopEffect(unsigned id) {
    Engine::audio().stopEffect(id);
}

void SoundsManager::stopAllEffects() {
    Engine::audio().stopAllEffects();
}

std::string SoundsManager::pasteIndex(const std::string& name, int index) {
    return tarvol::Helper::formatNumber(name, index);
}

void SoundsManager::SysPreload() {
    for (const char* name : kCommonEffects) preloadEffect(name);
    for (const Sound sound : kSystemSounds) preloadEffect(ui().*sound);
}

void SoundsManager::GpPreload() {
    // Reads the system sounds again, as their names come from GameplayUI as it is at this moment.
    // It must therefore hold the machine's names before this call.
    SysPreload();
    for (const Sound sound : kMachineSounds) preloadEffect(ui().*sound);
    // Starts from 1 because playColumnStop raises its count before it pastes it into the name.
    for (int index = 1; index <= kNumberedColumnStops; ++index) {
        for (const Sound sound : kColumnStopSounds) preloadEffect(pasteIndex(ui().*sound, index));
    }
}

// Like the players below, asks GameplayUI for the name at the time of the call; an empty name is
// passed over by playEffect.
void SoundsManager::SysPlayClickOnButton() {
    playEffect(ui().soundClickOnButton);
}

void SoundsManager::SysPlayClickOnPaytableButton() {
    playEffect(ui().soundClickOnPaytableButton);
}

void SoundsManager::SysPlayBoostUse(float gain) {
    playEffect(ui().soundBoostUse, gain);
}

void SoundsManager::SysPlayBoostCoinsInc() {
    playEffect(ui().soundBoostCoinsInc);
}

void SoundsManager::SysPlayFlyObjectDidArrive() {
    playEffect(ui().soundFlyObjectDidArrive);
}

void SoundsManager::SysPlayDidUnlockGameplay() {
    playEffect(ui().soundDidUnlockGameplay);
}

void SoundsManager::SysPlayShowRewardNotification() {
    playEffect(ui().soundShowReward);
}

void SoundsManager::SysPlayShowRewardBigWinNotification() {
    playEffect(ui().soundShowRewardBigWin);
}

void SoundsManager::SysPlayShowRewardLevelUpNotification() {
    playEffect(ui().soundShowRewardLevelUp);
}

void SoundsManager::SysPlayShowRewardLoseNotification() {
    playEffect(ui().soundShowRewardLose);
}

void SoundsManager::SysPlayShowRewardUnlockNotification() {
    playEffect(ui().soundShowRewardUnlock);
}

void SoundsManager::SysPlayShowRewardFreeSpinsNotification() {
    playEffect(ui().soundShowRewardFreeSpins);
}

void SoundsManager::SysPlayShowRewardAnyCurrencyNotification() {
    playEffect(ui().soundShowRewardAnyCurrency);
}

void SoundsManager::SysPlayPokerCardDoTurn() {
    playEffect(ui().soundPokerCardDoTurn);
}

void SoundsManager::SysPlaySlideObject() {
    playEffect(ui().soundSlideObject);
}

void SoundsManager::SysPlayBonusMoneyTick() {
    playEffect(ui().soundBonusMoneyTick);
}

void SoundsManager::GpPlayGameplayLaunched() {
    playEffect(ui().soundGameplayLaunched);
}

void SoundsManager::GpPlayShowWinLinesAfterAllSound() {
    playEffect(ui().soundShowWinLinesAfterAll);
}

void SoundsManager::GpPlaySlotMachineFxScaleByWave() {
    playEffect(ui().soundFxScaleByWave, kScaleByWaveGain);
}

void SoundsManager::GpPlayClickOnSlotMachineControlButton() {
    playEffect(ui().soundClickOnSlotMachineControlButton);
}

void SoundsManager::GpPlayClickOnDoubleWinButton() {
    playEffect(ui().soundClickOnDoubleWinButton);
}

void SoundsManager::GpPlayDoubleGameGoodCase() {
    playEffect(ui().soundDoubleGameGood);
}

void SoundsManager::GpPlayDoubleGameBadCase() {
    playEffect(ui().soundDoubleGameBad);
}

void SoundsManager::GpPlayShowPersonBigWin() {
    playEffect(ui().soundShowPersonBigWin);
}

void SoundsManager::GpPlayGameplaySpec_PushRightOnWin_PushRight() {
    playEffect(ui().soundPushRight);
}

void SoundsManager::GpPlayGameplaySpec_PushRightOnWin_Complete() {
    playEffect(ui().soundPushRightComplete);
}

void SoundsManager::GpPlayGameplaySpec_Cascade_onRemoveIteration() {
    playEffect(ui().soundCascadeRemoveIteration);
}

void SoundsManager::GpPlayGameplaySpec_Cascade_onComplete() {
    playEffect(ui().soundCascadeComplete);
}

// Does nothing while other music plays, by the rule of bgMusicPlay.
void SoundsManager::GpPlayAutoSpinMusic() {
    bgMusicPlay(ui().musicAutoSpin);
}

// Stops whatever music is playing, whether or not GpPlayAutoSpinMusic started it.
void SoundsManager::GpStopAutoSpinMusic() {
    bgMusicStop();
}

void SoundsManager::GpPlaySlotMachineSpinStart(bool first) {
    // Each spin numbers its special stops from 1 again; without the reset the counts would run on
    // from the spin before.
    columnStops = {};
    // The id is kept for GpPlaySlotMachineSpinStopAll. A new start overwrites it, so an effect of
    // an earlier spin has to be stopped before.
    spinStartEffectId = playEffect(first ? ui().soundSpinStart : ui().soundSpinStartAlt);
}

void SoundsManager::GpPlaySlotMachineSpinStopAll() {
    // Plays nothing, but ends the start effect. The id is given up at once, so a second call does
    // not stop an effect by an id that is no longer this spin's.
    stopEffect(std::exchange(spinStartEffectId, 0));
}

void SoundsManager::GpPlaySlotMachineSpinStopOneColumn() {
    playEffect(ui().soundSpinStopOneColumn);
}

// Each of the four special stops has its own count, so a bonus column does not advance the number
// of a scatter column. False tells the caller that GameplayUI names no sound for this kind of
// stop.
bool SoundsManager::GpPlaySlotMachineSpinStopColumnWithBonus() {
    return playColumnStop(ui().soundSpinStopColumnWithBonus, columnStops.bonus);
}

bool SoundsManager::GpPlaySlotMachineSpinStopColumnWithScatter() {
    return playColumnStop(ui().soundSpinStopColumnWithScatter, columnStops.scatter);
}

bool SoundsManager::GpPlaySlotMachineSpinStopColumnWithWild() {
    return playColumnStop(ui().soundSpinStopColumnWithWild, columnStops.wild);
}

bool SoundsManager::GpPlaySlotMachineSpinStopColumnWithJackpot() {
    return playColumnStop(ui().soundSpinStopColumnWithJackpot, columnStops.jackpot);
}

bool SoundsManager::playColumnStop(const std::string& name, int& count) {
    if (name.empty()) return false;
    // The first stop of a kind in a spin pastes 1, the third pastes 3. The count rises with the
    // switch off too, and the answer is still true, as it tells whether a sound is named, not
    // whether it was heard.
    playEffect(pasteIndex(name, ++count));
    return true;
}
